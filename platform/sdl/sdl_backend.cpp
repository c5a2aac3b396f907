#include "platform/sdl/sdl_backend.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/frame.h"
#include "platform/sdl/child_process.h"
#include "platform/sdl/cp437.h"
#include "platform/sdl/host_time.h"
#include "platform/sdl/sdl_keys.h"

namespace platform {

namespace {
constexpr int kW = Frame::kWidth, kH = Frame::kHeight;
// How long a key that may type waits for its text event (an input method may send it later).
constexpr double kTextWait_s = 0.05;
// Events are taken from the display when it has sent something, and at least this often (for
// what comes another way: the signal to end, events SDL makes itself).
constexpr double kPumpInterval_s = 0.016;
// A busy poll (an idle of a millisecond or less) that finds nothing for longer than a frame
// idles up to this long each time.
constexpr double kBusyPollIdle_s = 0.001;
constexpr double kQuietSpell_s = 0.025;
constexpr double kLongPollIdle_s = 0.02;

// SDL's drivers that show nothing: it falls back to them when there is no display.
bool ShowsNothing(const char* driver) {
  return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

HostEvent Event(HostEvent::Kind kind) {
  HostEvent e;
  e.kind = kind;
  return e;
}

HostEvent KeyEvent(const HostKey& key) {
  HostEvent e = Event(HostEvent::Kind::kKeyDown);
  e.key = key;
  return e;
}
}  // namespace

std::optional<WindowPlace> ParseWindowPlace(const char* text) {
  WindowPlace p;
  char end = 0;
  if (!text || std::sscanf(text, "%d,%d,%d,%d%c", &p.x, &p.y, &p.width, &p.height, &end) != 4)
    return std::nullopt;
  if (p.width < kW || p.height < kH || p.width > 16 * kW || p.height > 16 * kH) return std::nullopt;
  return p;
}

std::string FormatWindowPlace(const WindowPlace& p) {
  return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.width) + "," +
         std::to_string(p.height);
}

bool VideoDriverAccepted(const char* driver, const char* requested) {
  if (!ShowsNothing(driver)) return true;
  // SDL_VIDEODRIVER is a comma-separated list of the drivers to try.
  std::string_view list = requested ? requested : "";
  for (size_t start = 0; start <= list.size();) {
    size_t end = std::min(list.find(',', start), list.size());
    if (SDL_strcasecmp(std::string(list.substr(start, end - start)).c_str(), driver) == 0)
      return true;
    start = end + 1;
  }
  return false;
}

std::unique_ptr<SdlBackend> SdlBackend::Open(const char* title, std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A click that brings the window to the front is a click of the program too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || !VideoDriverAccepted(driver, std::getenv("SDL_VIDEODRIVER"))) {
    error = std::string("no display (SDL found only its \"") + (driver ? driver : "") +
            "\" video driver, which shows nothing)";
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<SdlBackend> b(new SdlBackend);
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  int width = kW, height = kH;
  if (auto place = ParseWindowPlace(std::getenv(kWindowVariable))) {
    x = place->x;
    y = place->y;
    width = place->width;
    height = place->height;
  } else {
    SDL_Rect usable{0, 0, kW, kH};
    SDL_GetDisplayUsableBounds(0, &usable);
    int scale = WholeScale(usable.w, usable.h);
    width = kW * scale;
    height = kH * scale;
  }
  b->window_ = SDL_CreateWindow(title, x, y, width, height, SDL_WINDOW_RESIZABLE);
  if (!b->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  b->output_ = WindowOutput::Open(b->window_, error);
  if (!b->output_) return nullptr;
  SDL_SetWindowMinimumSize(b->window_, kW, kH);
  // The driver's pointer is drawn into the picture; the host's would only be in the way.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (SDL_GetWindowWMInfo(b->window_, &wm) && wm.subsystem == SDL_SYSWM_X11)
    b->display_fd_ = ConnectionNumber(wm.info.x11.display);
  b->Present(Frame());
  b->audio_ = std::make_unique<SdlAudio>();
  return b;
}

SdlBackend::~SdlBackend() {
  audio_.reset();
  output_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlBackend::Present(const Frame& frame) {
  active_s_ = MonotonicSeconds();
  output_->Show(frame);
}

void SdlBackend::Redraw() {
  output_->Redraw();
}

void SdlBackend::PollEvents(std::vector<HostEvent>& out) {
  const size_t events_before = out.size();
  if (expose_) {
    out.push_back(Event(HostEvent::Kind::kExpose));
    expose_ = false;
  }
  double now_s = MonotonicSeconds();
  if (now_s - pumped_s_ >= kPumpInterval_s || DisplayHasInput()) {
    SDL_PumpEvents();
    pumped_s_ = now_s;
  }
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) TakeEvent(e, out);
  if (pending_key_ && MonotonicSeconds() - pending_since_s_ >= kTextWait_s) FlushPendingKey(out);
  if (out.size() != events_before) active_s_ = now_s;
}

void SdlBackend::TakeEvent(const SDL_Event& e, std::vector<HostEvent>& out) {
  switch (e.type) {
    case SDL_TEXTINPUT:
      TakeText(e.text.text, out);
      return;
    case SDL_KEYDOWN: {
      FlushPendingKey(out);
      KeyMapping m = MapKeysym(e.key.keysym.sym, e.key.keysym.mod);
      if (m.may_type) {
        pending_key_ = m.key;
        pending_since_s_ = MonotonicSeconds();
      } else {
        out.push_back(KeyEvent(m.key));
      }
      return;
    }
    case SDL_MOUSEMOTION:
      PointerAt(e.motion.x, e.motion.y, out);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      HostEvent b = Event(e.type == SDL_MOUSEBUTTONDOWN ? HostEvent::Kind::kButtonDown
                                                        : HostEvent::Kind::kButtonUp);
      switch (e.button.button) {
        case SDL_BUTTON_LEFT:
          b.button = MouseButton::kLeft;
          break;
        case SDL_BUTTON_RIGHT:
          b.button = MouseButton::kRight;
          break;
        case SDL_BUTTON_MIDDLE:
          b.button = MouseButton::kMiddle;
          break;
        default:
          return;
      }
      FlushPendingKey(out);
      PointerAt(e.button.x, e.button.y, out);
      out.push_back(b);
      return;
    }
    case SDL_QUIT:
      out.push_back(Event(HostEvent::Kind::kQuit));
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          out.push_back(Event(HostEvent::Kind::kQuit));
          return;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.push_back(Event(HostEvent::Kind::kExpose));
          return;
        default:
          return;
      }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      out.push_back(Event(HostEvent::Kind::kExpose));
      return;
    default:
      return;
  }
}

// Text typed by the keys: the first character belongs to the key waiting for it; more
// characters (an input method's composed text) come as keys of their own.
void SdlBackend::TakeText(const char* utf8, std::vector<HostEvent>& out) {
  for (int c : Cp437FromUtf8(utf8)) {
    HostKey key = pending_key_.value_or(HostKey{});
    pending_key_.reset();
    key.code = c;
    key.scan = 0;
    out.push_back(KeyEvent(key));
  }
}

void SdlBackend::FlushPendingKey(std::vector<HostEvent>& out) {
  if (!pending_key_) return;
  out.push_back(KeyEvent(*pending_key_));
  pending_key_.reset();
}

void SdlBackend::PointerAt(int window_x, int window_y, std::vector<HostEvent>& out) {
  double per_x = 1, per_y = 1;
  FrameViewport v = output_->Viewport(per_x, per_y);
  int x = 0, y = 0;
  WindowToFrame(v, static_cast<int>(window_x * per_x), static_cast<int>(window_y * per_y), x, y);
  if (x == pointer_x_ && y == pointer_y_) return;
  pointer_x_ = x;
  pointer_y_ = y;
  HostEvent m = Event(HostEvent::Kind::kPointerMove);
  m.x = x;
  m.y = y;
  out.push_back(m);
}

double SdlBackend::MonotonicSeconds() {
  return SteadySeconds();
}

TimeOfDay SdlBackend::LocalTime() {
  return HostLocalTime();
}

bool SdlBackend::DisplayHasInput() const {
  // Without a connection to wait on, every pump may be the one with input.
  if (display_fd_ < 0) return true;
  pollfd display{display_fd_, POLLIN, 0};
  return poll(&display, 1, 0) > 0;
}

void SdlBackend::Idle(double timeout_s) {
  if (expose_ || timeout_s <= 0) return;
  double wait_s = std::clamp(timeout_s, 0.0, 1.0);
  // A program's busy poll that keeps finding nothing: give the processor away longer, up to
  // 20 ms. The wait below wakes as soon as the display sends input, so keys stay prompt; a
  // frame not yet shown is never held, as one is shown less than a frame ago.
  const double quiet_s = MonotonicSeconds() - active_s_;
  if (wait_s <= kBusyPollIdle_s && quiet_s > kQuietSpell_s)
    wait_s = std::min(kLongPollIdle_s, quiet_s / 2);
  if (display_fd_ < 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait_s));
    return;
  }
  // Wait on the display connection itself: one call that wakes when input comes. Asking SDL
  // instead would read the display's events twice per wait, which costs more than the wait.
  pollfd display{display_fd_, POLLIN, 0};
  poll(&display, 1, static_cast<int>(std::ceil(wait_s * 1000)));
}

void SdlBackend::QueueSound(const SoundItem& item) {
  if (audio_) audio_->Queue(item);
}

void SdlBackend::StopSound() {
  if (audio_) audio_->Stop();
}

void SdlBackend::WarpPointer(int x, int y) {
  // Only a pointer that is the program's already: never pull it away from another window.
  if (!(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MOUSE_FOCUS | SDL_WINDOW_INPUT_FOCUS))) return;
  x = std::clamp(x, 0, kW - 1);
  y = std::clamp(y, 0, kH - 1);
  double per_x = 1, per_y = 1;
  FrameViewport v = output_->Viewport(per_x, per_y);
  int ox = 0, oy = 0;
  FrameToWindow(v, x, y, ox, oy);
  SDL_WarpMouseInWindow(window_, static_cast<int>(ox / per_x), static_cast<int>(oy / per_y));
  pointer_x_ = x;
  pointer_y_ = y;
}

int SdlBackend::RunChild(const std::vector<std::string>& argv) {
  HandDownPlace();
  SDL_HideWindow(window_);
  int status = SpawnAndWait(argv);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  Redraw();
  expose_ = true;
  return status;
}

void SdlBackend::HoldUntilKey(double limit_s) {
  double end_s = MonotonicSeconds() + limit_s;
  Redraw();
  for (;;) {
    double left_s = end_s - MonotonicSeconds();
    if (left_s <= 0) return;
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(std::min(left_s, 0.1) * 1000) + 1)) continue;
    if (e.type == SDL_KEYDOWN || e.type == SDL_QUIT) return;
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return;
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Redraw();
    }
  }
}

void SdlBackend::HandDownPlace() {
  WindowPlace p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.width, &p.height);
  setenv(kWindowVariable, FormatWindowPlace(p).c_str(), 1);
}

}  // namespace platform
