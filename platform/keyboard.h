// The keyboard: a type-ahead buffer of 15 keys, reads with and without waiting, typed lines,
// and the traps on F1, F2 and F10.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace platform {

class Machine;

enum class TrapKey { kF1 = 0, kF2 = 1, kF10 = 2 };

// PC scan codes of the extended keys.
namespace scan {
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66,
              kF9 = 67, kF10 = 68, kF11 = 133, kF12 = 134, kHome = 71, kUp = 72, kPgUp = 73,
              kLeft = 75, kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
}

class Keyboard {
 public:
  static constexpr size_t kBufferSize = 15;
  static constexpr size_t kMaxLine = 255;

  explicit Keyboard(Machine& machine);

  // From the pump: a key went down on the host. A trapped key is taken by its trap; any
  // other key with a character (or an extended key) goes into the buffer unless it is full.
  void TakeKey(const HostKey& key);

  // Read a key without waiting: "" when none waits, one character, or a zero character and
  // the scan code. A polling step.
  std::string Inkey();
  // Wait for one key, without echo; a key already waiting ends it at once. The whole key is
  // handed over (an extended key as its two characters). One blocking step.
  std::string WaitKey();
  // A typed line: prints `prompt` and "? " as one item, echoes at the cursor by the text
  // rules, Backspace erases the last character typed, Enter ends (with a line end); blanks at
  // both ends dropped. At most kMaxLine characters; other control characters and extended
  // keys are ignored, trapped keys wait for the end of the line. A comma prints "Redo from
  // start" on the next row and asks again with `prompt` alone. One blocking step.
  std::string InputLine(std::string_view prompt);
  // The same, for a 16-bit integer: an answer that is not one number ("12abc", "1,2"), or is
  // out of range after rounding, gets "Redo from start". An empty answer gives 0; a fraction
  // rounds, halves to even.
  int16_t InputInteger(std::string_view prompt);

  // Arm a trap: the key no longer reaches the buffer, and its handler runs at the next step
  // after it goes down. The handler may return, or leave by an exception. Arming an armed
  // trap replaces its handler and keeps a press that is waiting; presses made while a trap
  // was not armed are ordinary keys.
  void ArmTrap(TrapKey key, std::function<void()> handler);
  // The key becomes an ordinary key again; a press that was waiting is forgotten.
  void DisarmTrap(TrapKey key);
  // From the pump: run the handlers of trapped keys that went down, F1, F2, F10 in turn. One
  // press is kept per key however often it went down; a key's trap is held while its own
  // handler runs (a press meanwhile waits until it has returned), and every trap while a
  // TrapHold lives.
  void DispatchTraps();
  // A press of an armed key waits for its handler (held or not).
  bool trap_pending() const;

  // While one lives, no trap runs: a blocking step (a typed line, a key wait) that prints
  // finishes before a handler runs at the step after it.
  class TrapHold {
   public:
    explicit TrapHold(Keyboard& keyboard) : keyboard_(keyboard) { ++keyboard_.trap_holds_; }
    ~TrapHold() { --keyboard_.trap_holds_; }
    TrapHold(const TrapHold&) = delete;
    TrapHold& operator=(const TrapHold&) = delete;

   private:
    Keyboard& keyboard_;
  };

  // Every key that went down (with or without a character, auto-repeats, trapped keys):
  // the key-ended wait watches this count.
  uint64_t key_downs() const { return key_downs_; }
  size_t buffered() const { return buffer_.size(); }

 private:
  // Inside a blocking step: the next key from the buffer, waiting for one; no trap runs.
  std::string TakeBlocking();
  // Prompt, "? ", the echoed answer up to Enter and its line end; the answer as typed.
  std::string ReadLine(std::string_view prompt);
  void RedoFromStart();

  Machine& machine_;
  std::deque<std::string> buffer_;
  struct Trap {
    std::function<void()> handler;
    bool armed = false, pending = false, running = false;
  };
  std::array<Trap, 3> traps_;
  int trap_holds_ = 0;
  uint64_t key_downs_ = 0;
};

}  // namespace platform
