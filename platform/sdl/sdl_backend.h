// The window backend: the frame in a window scaled by whole factors, keys, pointer and
// buttons from SDL, the speaker on an audio device, the host's clocks and child processes.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window_fit.h"
#include "platform/sdl/window_output.h"

namespace platform {

// A window's place on the desktop, handed from one program of the pack to the next through
// the environment (kWindowVariable) so the pack feels like one screen.
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
};
inline constexpr const char* kWindowVariable = "KZO_WINDOW";
std::optional<WindowPlace> ParseWindowPlace(const char* text);
std::string FormatWindowPlace(const WindowPlace& place);

// Whether SDL's video driver `driver` may be used: one that shows nothing (offscreen,
// dummy) only when `requested` (SDL_VIDEODRIVER's value, may be null) names it.
bool VideoDriverAccepted(const char* driver, const char* requested);

class SdlBackend : public Backend {
 public:
  // Opens a window titled `title`. Without a display: nullptr and the reason in `error`.
  static std::unique_ptr<SdlBackend> Open(const char* title, std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void Present(const Frame& frame) override;
  void PollEvents(std::vector<HostEvent>& out) override;
  double MonotonicSeconds() override;
  TimeOfDay LocalTime() override;
  void Idle(double timeout_s) override;
  void QueueSound(const SoundItem& item) override;
  void StopSound() override;
  bool HasMouse() override { return true; }
  void WarpPointer(int x, int y) override;
  // Hides the window while the child runs; the child inherits the window's place.
  int RunChild(const std::vector<std::string>& argv) override;

  // Keep the last frame on show until a key goes down, the window is closed, the process is
  // told to end, or `limit_s` has passed.
  void HoldUntilKey(double limit_s);
  // Publish the window's place in the environment for a program started after this one.
  void HandDownPlace();

 private:
  SdlBackend() = default;
  void Redraw();
  void TakeEvent(const SDL_Event& event, std::vector<HostEvent>& out);
  void TakeText(const char* utf8, std::vector<HostEvent>& out);
  void FlushPendingKey(std::vector<HostEvent>& out);
  bool DisplayHasInput() const;
  void PointerAt(int window_x, int window_y, std::vector<HostEvent>& out);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowOutput> output_;
  std::unique_ptr<SdlAudio> audio_;
  // A key down that may type a character, waiting for its text event.
  std::optional<HostKey> pending_key_;
  double pending_since_s_ = 0;
  int display_fd_ = -1;   // the X display's connection, to wait on for input
  double pumped_s_ = -1;  // when events were last taken from the display
  bool expose_ = false;
  int pointer_x_ = -1, pointer_y_ = -1;
  double active_s_ = 0;  // when an event was last taken in or a frame shown
};

}  // namespace platform
