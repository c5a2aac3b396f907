#include "platform/sdl/square_wave.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The end of the item's place in time, its silent part included.
double End(const SoundItem& item) {
  return item.start_s + item.sound_s + item.silent_s;
}
}  // namespace

void SquareWave::Queue(const SoundItem& item) {
  std::lock_guard lock(mutex_);
  entries_.push_back({item});
}

bool SquareWave::Empty() {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.empty();
}

void SquareWave::Stop() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

void SquareWave::Render(int16_t* out, int frames, int rate_hz, double t0_s) {
  std::lock_guard lock(mutex_);
  CatchUp(t0_s);
  while (!entries_.empty() && End(entries_.front().item) <= t0_s) entries_.pop_front();
  size_t k = 0;
  for (int i = 0; i < frames; ++i) {
    double t_s = t0_s + static_cast<double>(i) / rate_hz;
    for (; k < entries_.size() && End(entries_[k].item) <= t_s; ++k) entries_[k].reached = true;
    int16_t sample = 0;
    if (k < entries_.size() && t_s >= entries_[k].item.start_s) {
      entries_[k].reached = true;
      const SoundItem& item = entries_[k].item;
      // A tone the sample rate cannot carry is left silent rather than aliased into an
      // audible one.
      if (t_s < item.start_s + item.sound_s && item.freq_hz > 0 && 2 * item.freq_hz < rate_hz) {
        double cycles = (t_s - item.start_s) * item.freq_hz;
        sample = cycles - std::floor(cycles) < 0.5 ? kAmplitude : -kAmplitude;
      }
    }
    out[i] = sample;
  }
}

void SquareWave::CatchUp(double t0_s) {
  double free_s = t0_s;  // the earliest start left for the next item
  for (Entry& entry : entries_) {
    if (!entry.reached) entry.item.start_s = std::max(entry.item.start_s, free_s);
    free_s = std::max(t0_s, End(entry.item));
  }
}

}  // namespace platform
