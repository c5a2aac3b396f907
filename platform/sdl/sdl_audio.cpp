#include "platform/sdl/sdl_audio.h"

#include <cmath>

#include "platform/sdl/host_time.h"

namespace platform {

namespace {
// About 23 ms: short enough not to lag the picture, long enough that the callback's wakeups
// stay a small part of an idle program's processor time.
constexpr int kBufferFrames = 1024;
// Each callback comes a little early or late: while sound plays, time advances by the samples
// played alone (pulling it toward the steady clock would bend the pitch); it is set from the
// steady clock again while silent, or after a stall.
constexpr double kStall_s = 0.1;
}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kRate_hz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  latency_s_ = static_cast<double>(have.samples) / kRate_hz;
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, Uint8* stream, int length_bytes) {
  static_cast<SdlAudio*>(self)->Fill(reinterpret_cast<int16_t*>(stream),
                                     length_bytes / static_cast<int>(sizeof(int16_t)));
}

void SdlAudio::Fill(int16_t* out, int frames) {
  // These samples are heard about one buffer from now.
  double heard_s = SteadySeconds() + latency_s_;
  if (next_t0_s_ < 0 || std::fabs(heard_s - next_t0_s_) > kStall_s || wave_.Empty())
    next_t0_s_ = heard_s;
  wave_.Render(out, frames, kRate_hz, next_t0_s_);
  next_t0_s_ += static_cast<double>(frames) / kRate_hz;
}

}  // namespace platform
