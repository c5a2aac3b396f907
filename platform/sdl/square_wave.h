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

  // Scheduled at item.start_s; items come in the order of their start times. An item whose
  // start has passed before any of it was rendered (one queued while the speaker is idle
  // comes about one buffer late) sounds whole from the next sample, and one that would
  // begin before the item ahead of it ends waits for it.
  void Queue(const SoundItem& item);
  // Forget everything queued.
  void Stop();
  // Nothing queued or sounding.
  bool Empty();
  // Fill `frames` mono samples for the monotonic times t0_s + i / rate_hz.
  void Render(int16_t* out, int frames, int rate_hz, double t0_s);

 private:
  struct Entry {
    SoundItem item;
    bool reached = false;  // rendering has passed its start
  };

  // No item not reached yet starts before `t0_s` or before the item ahead of it ends.
  void CatchUp(double t0_s);

  std::mutex mutex_;
  std::deque<Entry> entries_;
};

}  // namespace platform
