// The speaker's sound as samples: each queued item a square wave of its frequency, silence
// in rests, gaps and between items, all placed on the monotonic clock.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/backend.h"

namespace platform {

// Thread-safe: Queue and Stop from the program thread, Render from the audio callback.
class SquareWave {
 public:
  static constexpr int16_t kAmplitude = 6000;

  // Scheduled at item.start_s; items come in the order of their start times.
  void Queue(const SoundItem& item);
  // Forget everything queued.
  void Stop();
  // Fill `frames` mono samples for the monotonic times t0_s + i / rate_hz.
  void Render(int16_t* out, int frames, int rate_hz, double t0_s);

 private:
  std::mutex mutex_;
  std::deque<SoundItem> items_;
};

}  // namespace platform
