#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/errors.h"

namespace platform {

Script& Script::At(double t_s) {
  next_.timing = Action::Timing::kAt;
  next_.t_s = t_s;
  return *this;
}

Script& Script::After(double dt_s) {
  next_.timing = Action::Timing::kAfter;
  next_.t_s = dt_s;
  return *this;
}

Script& Script::When(std::function<bool()> condition) {
  next_.condition = std::move(condition);
  return *this;
}

Script& Script::Add(Action action) {
  action.timing = next_.timing;
  action.t_s = next_.t_s;
  action.condition = std::move(next_.condition);
  actions_.push_back(std::move(action));
  next_ = Action{};
  return *this;
}

static Script::Action KeyAction(int code, int scan_code) {
  Script::Action a;
  a.has_event = true;
  a.event.kind = HostEvent::Kind::kKeyDown;
  a.event.key.code = code;
  a.event.key.scan = scan_code;
  return a;
}

Script& Script::Key(int character) {
  return Add(KeyAction(character & 0xFF, 0));
}
Script& Script::Extended(int scan_code) {
  return Add(KeyAction(0, scan_code));
}
Script& Script::NoCharKey() {
  return Add(KeyAction(-1, 0));
}

Script& Script::Type(std::string_view keys) {
  for (unsigned char c : keys) Key(c);
  return *this;
}

Script& Script::Line(std::string_view text) {
  Type(text);
  return Key('\r');
}

Script& Script::Move(int x, int y) {
  Action a;
  a.has_event = true;
  a.event.kind = HostEvent::Kind::kPointerMove;
  a.event.x = x;
  a.event.y = y;
  return Add(std::move(a));
}

static Script::Action ButtonAction(HostEvent::Kind kind, MouseButton button) {
  Script::Action a;
  a.has_event = true;
  a.event.kind = kind;
  a.event.button = button;
  return a;
}

Script& Script::Press(MouseButton button) {
  return Add(ButtonAction(HostEvent::Kind::kButtonDown, button));
}

Script& Script::Release(MouseButton button) {
  return Add(ButtonAction(HostEvent::Kind::kButtonUp, button));
}

Script& Script::Click(int x, int y, MouseButton button) {
  // The timing set before Click applies to the move; the press follows at once.
  Move(x, y);
  Press(button);
  return After(0.05).Release(button);
}

Script& Script::Call(std::function<void()> action) {
  Action a;
  a.call = std::move(action);
  return Add(std::move(a));
}

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(options) {}

double HeadlessBackend::HeadDueTime() const {
  const Script::Action& a = script_.actions_.front();
  if (a.condition && !head_condition_met_) return -1;
  double base = a.condition ? std::max(condition_met_s_, last_action_s_) : last_action_s_;
  return a.timing == Script::Action::Timing::kAt ? std::max(a.t_s, base) : base + a.t_s;
}

void HeadlessBackend::PollEvents(std::vector<HostEvent>& out) {
  while (!script_.actions_.empty()) {
    Script::Action& a = script_.actions_.front();
    if (a.condition && !head_condition_met_) {
      // A condition can only come true once the program waits; checking it on every pump of
      // a drawing loop would cost more than the drawing.
      if (waits_ == condition_checked_waits_) return;
      condition_checked_waits_ = waits_;
      if (!a.condition()) return;
      head_condition_met_ = true;
      condition_met_s_ = now_s_;
    }
    if (HeadDueTime() > now_s_ + 1e-12) return;
    Script::Action action = std::move(a);
    script_.actions_.pop_front();
    head_condition_met_ = false;
    last_action_s_ = now_s_;
    if (action.has_event) out.push_back(action.event);
    if (action.call) action.call();
    // One key a poll: the scripted user types no faster than the program takes keys in,
    // so a long typed line does not overrun the 15-key buffer.
    if (action.has_event && action.event.kind == HostEvent::Kind::kKeyDown) return;
  }
}

void HeadlessBackend::CheckLimits() const {
  if (now_s_ > options_.max_run_s) throw HostAbort{"the run took too long in virtual time"};
  if (script_.actions_.empty() && now_s_ > last_action_s_ + options_.dry_limit_s)
    throw HostAbort{"the script ran dry while the program still waited"};
  if (!script_.actions_.empty() && script_.actions_.front().condition && !head_condition_met_ &&
      now_s_ > last_action_s_ + options_.dry_limit_s)
    throw HostAbort{"a scripted condition never came true"};
}

namespace {
constexpr double kConditionCheck_s = 0.001;
// A wait of nothing stands for the moment a step of the old machine took, so that no loop
// stands still.
constexpr double kStepMoment_s = 1e-5;
}  // namespace

void HeadlessBackend::Idle(double timeout_s) {
  if (timeout_s > 0) ++waits_;
  double step = timeout_s > 0 ? timeout_s : kStepMoment_s;
  if (!script_.actions_.empty()) {
    double due = HeadDueTime();
    if (due >= 0 && due > now_s_)
      step = std::min(step, due - now_s_);
    else if (due >= 0)
      step = 0;
    // A condition is looked at every millisecond of waiting, so it is seen when it comes true.
    else
      step = std::min(step, kConditionCheck_s);
  }
  now_s_ += step;
  CheckLimits();
}

TimeOfDay HeadlessBackend::LocalTime() {
  using namespace std::chrono;
  double total = options_.start_seconds + now_s_;
  double whole_days = std::floor(total / 86400.0);
  TimeOfDay t;
  t.seconds = total - whole_days * 86400.0;
  sys_days start = year_month_day{year{options_.year}, month{static_cast<unsigned>(options_.month)},
                                  day{static_cast<unsigned>(options_.day)}};
  year_month_day ymd{start + days{static_cast<int>(whole_days)}};
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  return t;
}

int HeadlessBackend::RunChild(const std::vector<std::string>& argv) {
  children_.push_back(argv);
  return on_child_ ? on_child_(argv) : 0;
}

}  // namespace platform
