#include "platform/sdl/square_wave.h"

#include <cmath>

namespace platform {

namespace {
double SoundEnd(const SoundItem& item) {
  return item.start_s + item.sound_s;
}
}  // namespace

void SquareWave::Queue(const SoundItem& item) {
  std::lock_guard lock(mutex_);
  items_.push_back(item);
}

void SquareWave::Stop() {
  std::lock_guard lock(mutex_);
  items_.clear();
}

void SquareWave::Render(int16_t* out, int frames, int rate_hz, double t0_s) {
  std::lock_guard lock(mutex_);
  while (!items_.empty() && SoundEnd(items_.front()) <= t0_s) items_.pop_front();
  size_t k = 0;
  for (int i = 0; i < frames; ++i) {
    double t_s = t0_s + static_cast<double>(i) / rate_hz;
    while (k < items_.size() && SoundEnd(items_[k]) <= t_s) ++k;
    int16_t sample = 0;
    if (k < items_.size()) {
      const SoundItem& item = items_[k];
      // A tone the sample rate cannot carry is left silent rather than aliased into an
      // audible one.
      if (t_s >= item.start_s && item.freq_hz > 0 && 2 * item.freq_hz < rate_hz) {
        double cycles = (t_s - item.start_s) * item.freq_hz;
        sample = cycles - std::floor(cycles) < 0.5 ? kAmplitude : -kAmplitude;
      }
    }
    out[i] = sample;
  }
}

}  // namespace platform
