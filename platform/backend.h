// The one narrow interface between the old machine and the host: frames out, events in,
// time, sound and processes. Backends know nothing of the runtime's rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Frame;

// A key going down on the host (a press or an auto-repeat).
struct HostKey {
  // 1-255: the code-page-437 character the key gives; 0: an extended key, see `scan`;
  // -1: a key without a character (Shift, Ctrl, ...).
  int code = -1;
  int scan = 0;  // PC scan code of an extended key (59 = F1 ... 68 = F10, 72 = Up, ...)
};

enum class MouseButton { kLeft = 0, kRight = 1, kMiddle = 2 };

struct HostEvent {
  enum class Kind { kKeyDown, kPointerMove, kButtonDown, kButtonUp, kQuit, kExpose };
  Kind kind = Kind::kExpose;
  HostKey key;                              // kKeyDown
  int x = 0, y = 0;                         // kPointerMove: pixel on the 640 x 480 screen
  MouseButton button = MouseButton::kLeft;  // kButtonDown, kButtonUp
};

struct TimeOfDay {
  double seconds = 0;  // since local midnight, 0 <= seconds < 86400
  int year = 1990, month = 1, day = 1;
};

// One item of speaker output, scheduled on the backend's monotonic clock.
struct SoundItem {
  enum class Kind { kNote, kRest, kTone, kBeep };
  Kind kind = Kind::kNote;
  double start_s = 0;   // monotonic time at which it begins
  double freq_hz = 0;   // 0 for a rest
  double sound_s = 0;   // how long the speaker sounds
  double silent_s = 0;  // silence after it (the 1/8 of a note, a rest's whole length)
  bool background = false;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Show the frame (the backend converts it only if it shows it).
  virtual void Present(const Frame& frame) = 0;
  // Append the host events that are waiting; never blocks.
  virtual void PollEvents(std::vector<HostEvent>& out) = 0;
  // Seconds on a clock that never goes back; virtual under test.
  virtual double MonotonicSeconds() = 0;
  // The local time of day and date.
  virtual TimeOfDay LocalTime() = 0;
  // Give the processor away until an event arrives or about `timeout_s` has passed; 0 gives
  // nothing away. Under test this is where virtual time moves, by a moment for 0.
  virtual void Idle(double timeout_s) = 0;

  // Speaker: play an item at its start time; stop everything queued.
  virtual void QueueSound(const SoundItem& item) = 0;
  virtual void StopSound() = 0;

  // Mouse: whether a pointing device is there at all; move the host pointer.
  virtual bool HasMouse() = 0;
  virtual void WarpPointer(int x, int y) = 0;

  // Run a program with an argument vector and wait for it. Returns its exit status, or -1
  // when it could not be started. The window may hide meanwhile.
  virtual int RunChild(const std::vector<std::string>& argv) = 0;
};

}  // namespace platform
