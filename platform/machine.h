// The machine a program runs on: it owns the services and the Step pump.
//
// Every service call that is a step of the program ends in Step(): host events are taken
// in, the frame is presented when it changed, and the handler of a trapped key that went
// down runs. Blocking steps (typed lines, key waits, foreground tunes, fills) pump events
// while they wait but run no trap until they are done; those that wait first run the handler
// of a key that went down before they began.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/dos.h"
#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/text.h"

namespace platform {

// How a run ended.
struct RunResult {
  enum class Outcome {
    kEnded,    // the program ended (status)
    kStarted,  // it started `started` in its place
    kError,    // an uncaught error ended it (message)
    kStopped,  // a state that cannot occur stopped it (message)
    kAborted,  // the host ended it (message: why)
  };
  Outcome outcome = Outcome::kEnded;
  int status = 0;
  std::string started;  // host path of the program started in place
  std::string message;
};

// The services whose readings a program polls.
enum class PollSource { kClock, kKeys, kMouse };

class Machine {
 public:
  // How long a plainly polling read gives the processor away unless its service knows better.
  static constexpr double kPollIdle_s = 0.001;

  explicit Machine(Backend& backend);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Screen& screen() { return screen_; }
  Text& text() { return text_; }
  Keyboard& keyboard() { return keyboard_; }
  MouseDriver& mouse() { return mouse_; }
  Speaker& speaker() { return speaker_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Dos& dos() { return dos_; }
  Backend& backend() { return backend_; }
  const Screen& screen() const { return screen_; }
  const Text& text() const { return text_; }

  // The end of a step: events, present, traps.
  void Step();
  // A polling step of `source` (a clock read, a key poll, a mouse status); `changed`: its
  // reading differs from the one before. The processor is given away for `idle_s` (virtual
  // time under test) only when the program is plainly polling: the reading unchanged a few
  // times in a row with nothing drawn or printed since, so a read between drawing steps, or
  // a wait of 0, costs nothing.
  void Poll(PollSource source, bool changed, double idle_s = kPollIdle_s);
  // At the start of a blocking step: take in events and run the handler of a trapped key
  // that is already down, as the step before it would have.
  void BeginBlockingStep();
  // Inside a blocking step: take in events and present, run no trap.
  void PumpEvents();
  // Inside a blocking step: wait until the monotonic clock reaches `until_s`, pumping events;
  // `done` (when given) ends the wait early.
  void WaitUntil(double until_s, const std::function<bool()>& done = {});
  double Now() { return backend_.MonotonicSeconds(); }
  // Give the processor away for about `timeout_s` (0: not at all), waking at the end of the
  // frame slot of a change not yet shown, so it is shown then.
  void Idle(double timeout_s);

  // Run a program's entry on this machine until it ends or starts another; files are closed
  // and sound stopped before this returns. An uncaught error prints its report.
  RunResult Run(const std::function<void(Machine&)>& entry);

 private:
  void Present(bool force);

  Backend& backend_;
  Screen screen_;
  Text text_;
  Keyboard keyboard_;
  MouseDriver mouse_;
  Speaker speaker_;
  Clock clock_;
  Random random_;
  Dos dos_;

  // Per polling source: the frame's version at its last reading, and the unchanged readings
  // in a row with nothing drawn between.
  struct PollRun {
    uint64_t frame_seen = ~0ull;
    int quiet_reads = 0;
  };
  PollRun poll_runs_[3];

  std::vector<HostEvent> events_;
  double last_pump_s_ = -1;
  uint32_t steps_since_pump_ = 0;
  double last_present_s_ = -1;
  uint64_t presented_version_ = ~0ull;
  bool expose_ = false;
};

}  // namespace platform
