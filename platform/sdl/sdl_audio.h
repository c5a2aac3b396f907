// The speaker on an SDL audio device: a square wave rendered in the device's callback, its
// samples placed on the machine's monotonic clock.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/backend.h"
#include "platform/sdl/square_wave.h"

namespace platform {

class SdlAudio {
 public:
  static constexpr int kRate_hz = 44100;

  // Opens the default device (mono, 16-bit). Without one the speaker stays silent and the
  // machine keeps the same timing, since it schedules sound on its own clock.
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Queue(const SoundItem& item) { wave_.Queue(item); }
  void Stop() { wave_.Stop(); }

 private:
  static void Callback(void* self, Uint8* stream, int length_bytes);
  void Fill(int16_t* out, int frames);

  SquareWave wave_;
  SDL_AudioDeviceID device_ = 0;
  double latency_s_ = 0;
  double next_t0_s_ = -1;  // monotonic time of the next sample; < 0 before the first
};

}  // namespace platform
