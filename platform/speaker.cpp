/*
 * Keeps a timetable of sounds on the machine's clock and hands each item to the backend with its
 * start time already fixed. Play, Sound and Beep all pass through Enqueue, which starts an item at
 * end_s_ or now, whichever is later, and moves end_s_ to the item's end. Foreground sounds then
 * wait for end_s_. The start times still ahead are kept in ascending order, and their number is
 * what limits the queue.
 */
#include "platform/speaker.h"

#include <algorithm>

#include "platform/machine.h"

namespace platform {

Speaker::Speaker(Machine& machine) : machine_(machine) {}

void Speaker::Play(std::string_view music) {
  // Parsed before any state is touched, so a throw leaves the settings and the queue as they were.
  Tune tune = ParseMusic(music, settings_);
  machine_.BeginBlockingStep();
  settings_ = tune.settings;
  for (const SoundItem& item : tune.items) Enqueue(item);
  if (!settings_.background) machine_.WaitUntil(end_s_);
  machine_.Step();
}

void Speaker::Sound(double freq_hz, double ticks) {
  // Written so that a NaN fails the checks too.
  if (!(freq_hz >= 37 && freq_hz <= 32767) || !(ticks >= 0 && ticks <= 65535))
    throw BasicError(ErrorCode::kIllegalFunctionCall);
  machine_.BeginBlockingStep();
  SoundItem tone;
  tone.kind = SoundItem::Kind::kTone;
  tone.freq_hz = freq_hz;
  tone.sound_s = ticks / kTicksPerSecond;
  tone.background = settings_.background;
  Enqueue(tone);
  if (!settings_.background) machine_.WaitUntil(end_s_);
  machine_.Step();
}

void Speaker::Beep() {
  machine_.BeginBlockingStep();
  machine_.WaitUntil(end_s_);
  SoundItem beep;
  beep.kind = SoundItem::Kind::kBeep;
  beep.freq_hz = kBeep_hz;
  beep.sound_s = kBeepSound_s;
  beep.silent_s = kBeepSilent_s;
  Enqueue(beep);
  machine_.WaitUntil(end_s_);
  machine_.Step();
}

int Speaker::queued() const {
  // Start times that have passed may still be in the deque, so they are filtered out here rather
  // than removed.
  double now = machine_.Now();
  return static_cast<int>(std::count_if(waiting_starts_s_.begin(), waiting_starts_s_.end(),
                                        [now](double start_s) { return start_s > now; }));
}

void Speaker::Stop() {
  waiting_starts_s_.clear();
  end_s_ = 0;
  machine_.backend().StopSound();
}

void Speaker::Enqueue(SoundItem item) {
  DropStarted();
  // The front is the earliest start, so waiting for it frees a place soonest.
  while (static_cast<int>(waiting_starts_s_.size()) >= kQueueSize) {
    machine_.WaitUntil(waiting_starts_s_.front());
    DropStarted();
  }
  double now = machine_.Now();
  // With now 10 and end_s_ 12, a 0.5 s item starts at 12, ends at 12.5 and takes a place; with now
  // 13 it starts at once and takes none.
  item.start_s = std::max(now, end_s_);
  end_s_ = item.start_s + item.sound_s + item.silent_s;
  if (item.start_s > now) waiting_starts_s_.push_back(item.start_s);
  machine_.backend().QueueSound(item);
}

void Speaker::DropStarted() {
  double now = machine_.Now();
  while (!waiting_starts_s_.empty() && waiting_starts_s_.front() <= now)
    waiting_starts_s_.pop_front();
}

}  // namespace platform
