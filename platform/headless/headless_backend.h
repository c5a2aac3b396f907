// The backend under test: a virtual clock, scripted input, and a record of what the user
// would see (the frame), hear (every note, tone and beep) and which programs were started.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

struct HeadlessOptions {
  double start_seconds = 12 * 3600.0;  // local time of day at the start
  int year = 2026, month = 12, day = 27;
  bool mouse = true;              // false: function 0 answers "no mouse"
  double dry_limit_s = 120;       // virtual seconds of waiting after the script is spent
  double max_run_s = 4 * 3600.0;  // virtual seconds a run may last at all
};

// What the scripted user does, in order. Each action becomes due after the one before it:
// at once by default, or as the timing set just before it says. Keys that are due arrive one
// per poll of the host's events, as a typist's would between the program's reads.
class Script {
 public:
  // Timing for the next action.
  Script& At(double t_s);      // at virtual time t since the start
  Script& After(double dt_s);  // dt seconds after the previous action
  // Once `condition` holds (checked while the program runs), then after the timing set.
  Script& When(std::function<bool()> condition);

  // Actions.
  Script& Key(int character);           // a key with this code-page-437 character
  Script& Extended(int scan_code);      // an extended key (F10 = 68, ...)
  Script& NoCharKey();                  // a key without a character (Shift)
  Script& Type(std::string_view keys);  // one key per character ('\r' is Enter)
  Script& Line(std::string_view text);  // the characters, then Enter
  Script& Move(int x, int y);
  Script& Press(MouseButton button = MouseButton::kLeft);
  Script& Release(MouseButton button = MouseButton::kLeft);
  // Move, press, and release 50 ms later.
  Script& Click(int x, int y, MouseButton button = MouseButton::kLeft);
  Script& Call(std::function<void()> action);  // run test code at that point

  bool empty() const { return actions_.empty(); }

  struct Action {
    enum class Timing { kAfter, kAt } timing = Timing::kAfter;
    double t_s = 0;
    std::function<bool()> condition;
    bool has_event = false;
    HostEvent event;
    std::function<void()> call;
  };

 private:
  friend class HeadlessBackend;
  Script& Add(Action action);
  std::deque<Action> actions_;
  Action next_;  // timing collected for the next action
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options = {});

  Script& script() { return script_; }
  const HeadlessOptions& options() const { return options_; }
  double now() const { return now_s_; }  // virtual seconds since the start

  // Everything the speaker was given, in order.
  const std::vector<SoundItem>& sounds() const { return sounds_; }
  // Every command run as a child, and how to answer it (default: exit status 0).
  const std::vector<std::vector<std::string>>& children() const { return children_; }
  void OnChild(std::function<int(const std::vector<std::string>&)> handler) {
    on_child_ = std::move(handler);
  }
  int pointer_warps() const { return warps_; }

  // Backend.
  // Tests read the frame from the machine; `OnPresent` sees each frame as it is shown.
  void Present(const Frame& frame) override {
    if (on_present_) on_present_(frame);
  }
  void OnPresent(std::function<void(const Frame&)> handler) { on_present_ = std::move(handler); }
  void PollEvents(std::vector<HostEvent>& out) override;
  double MonotonicSeconds() override { return now_s_; }
  TimeOfDay LocalTime() override;
  void Idle(double timeout_s) override;
  void QueueSound(const SoundItem& item) override { sounds_.push_back(item); }
  void StopSound() override { ++sound_stops_; }
  bool HasMouse() override { return options_.mouse; }
  void WarpPointer(int, int) override { ++warps_; }
  int RunChild(const std::vector<std::string>& argv) override;

  int sound_stops() const { return sound_stops_; }

 private:
  // The virtual time at which the head action is due; < 0 when it waits on a condition.
  double HeadDueTime() const;
  void CheckLimits() const;

  HeadlessOptions options_;
  Script script_;
  double now_s_ = 0;
  double last_action_s_ = 0;
  bool head_condition_met_ = false;
  double condition_met_s_ = 0;
  uint64_t waits_ = 0;  // idles that gave the processor away
  uint64_t condition_checked_waits_ = ~0ull;
  std::vector<SoundItem> sounds_;
  std::vector<std::vector<std::string>> children_;
  std::function<int(const std::vector<std::string>&)> on_child_;
  std::function<void(const Frame&)> on_present_;
  int warps_ = 0, sound_stops_ = 0;
};

// Write the frame as shown (overlays and palette applied) to a PNG file.
bool SavePng(const Frame& frame, const std::string& path);

}  // namespace platform
