#include "platform/machine.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double kFrameInterval_s = 1.0 / 60;
constexpr double kPumpInterval_s = 0.002;
constexpr uint32_t kStepsPerPumpCheck = 64;
// Unchanged readings in a row that stay quick: a wait of 0 reads twice.
constexpr int kQuickReads = 2;
// A blocking step waits in slices this long when nothing else bounds them.
constexpr double kWaitSlice_s = 0.05;
}  // namespace

Machine::Machine(Backend& backend)
    : backend_(backend),
      screen_(*this),
      text_(*this),
      keyboard_(*this),
      mouse_(*this),
      speaker_(*this),
      clock_(*this),
      random_(this),
      dos_(*this) {}

Machine::~Machine() = default;

void Machine::Step() {
  // Reading the host clock on every pixel would cost more than the pixel.
  if (++steps_since_pump_ >= kStepsPerPumpCheck) {
    steps_since_pump_ = 0;
    double now = Now();
    if (now - last_pump_s_ >= kPumpInterval_s || now == last_pump_s_) PumpEvents();
  }
  keyboard_.DispatchTraps();
}

void Machine::Poll(PollSource source, bool changed, double idle_s) {
  PollRun& run = poll_runs_[static_cast<int>(source)];
  // A step that changes nothing on the screen (a show of a shown pointer) does not end a
  // busy wait; drawing, printing, the pointer's moves and palette changes do.
  const uint64_t frame = screen_.frame().version();
  const bool only_polls = run.frame_seen == frame;
  run.frame_seen = frame;
  run.quiet_reads = only_polls && !changed ? run.quiet_reads + 1 : 0;
  // A quick read gives nothing away on the host; under test it stands for the moment the
  // read took, so that a loop drawing until the clock moves on still ends.
  Idle(run.quiet_reads > kQuickReads ? idle_s : 0);
  PumpEvents();
  keyboard_.DispatchTraps();
}

void Machine::BeginBlockingStep() {
  PumpEvents();
  keyboard_.DispatchTraps();
}

void Machine::Idle(double timeout_s) {
  // A change not yet shown goes out at the end of its frame slot.
  if (timeout_s > 0 && screen_.frame().version() != presented_version_)
    timeout_s = std::min(timeout_s, std::max(last_present_s_ + kFrameInterval_s - Now(), 0.0));
  backend_.Idle(timeout_s);
}

void Machine::PumpEvents() {
  last_pump_s_ = Now();
  steps_since_pump_ = 0;
  // What the program drew in answer to the events before goes out before new events change
  // the picture (the pointer's move), so a pointer move and its answer share one frame.
  Present(false);
  events_.clear();
  backend_.PollEvents(events_);
  for (const HostEvent& e : events_) {
    switch (e.kind) {
      case HostEvent::Kind::kKeyDown:
        keyboard_.TakeKey(e.key);
        break;
      case HostEvent::Kind::kPointerMove:
      case HostEvent::Kind::kButtonDown:
      case HostEvent::Kind::kButtonUp:
        mouse_.TakeEvent(e);
        break;
      case HostEvent::Kind::kQuit:
        throw HostAbort{"the window was closed"};
      case HostEvent::Kind::kExpose:
        expose_ = true;
        break;
    }
  }
  if (expose_) Present(false);
}

void Machine::Present(bool force) {
  const Frame& frame = screen_.frame();
  if (!force && !expose_ && frame.version() == presented_version_) return;
  double now = Now();
  if (!force && !expose_ && now - last_present_s_ < kFrameInterval_s) return;
  backend_.Present(frame);
  presented_version_ = frame.version();
  last_present_s_ = now;
  expose_ = false;
}

void Machine::WaitUntil(double until_s, const std::function<bool()>& done) {
  for (;;) {
    PumpEvents();
    if (done && done()) return;
    double now = Now();
    if (now >= until_s) return;
    Idle(std::min(until_s - now, kWaitSlice_s));
  }
}

RunResult Machine::Run(const std::function<void(Machine&)>& entry) {
  RunResult result;
  auto report = [&](const std::string& message) {
    // The report must not be cut short by a trap or reach a program handler.
    for (TrapKey k : {TrapKey::kF1, TrapKey::kF2, TrapKey::kF10}) keyboard_.DisarmTrap(k);
    try {
      text_.NewLine();
      text_.Print(message);
      Present(true);
    } catch (...) {
    }
  };
  try {
    entry(*this);
  } catch (const ProgramEnd& e) {
    result.status = e.status;
  } catch (const ProgramStart& s) {
    result.outcome = RunResult::Outcome::kStarted;
    result.started = s.path;
  } catch (const ProgramStop& s) {
    result.outcome = RunResult::Outcome::kStopped;
    result.message = s.what;
    result.status = 1;
    report("Stop: " + s.what);
  } catch (const BasicError& e) {
    result.outcome = RunResult::Outcome::kError;
    result.message = e.what();
    result.status = 1;
    report(e.what());
  } catch (const HostAbort& a) {
    result.outcome = RunResult::Outcome::kAborted;
    result.message = a.why;
    result.status = 1;
  }
  speaker_.Stop();
  // Files a program kept open past its end are flushed and closed like the old runtime's.
  try {
    dos_.CloseAll();
  } catch (const BasicError& e) {
    if (result.outcome == RunResult::Outcome::kEnded) {
      result.outcome = RunResult::Outcome::kError;
      result.message = e.what();
      result.status = 1;
    }
  }
  try {
    Present(true);
  } catch (...) {
  }
  return result;
}

}  // namespace platform
