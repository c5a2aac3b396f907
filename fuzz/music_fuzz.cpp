// Any music string: read it, and when it is short enough, play it on a headless machine.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/music.h"

namespace {

// Longer tunes are parsed and checked but not played, which bounds the time one input takes.
constexpr double kPlayedUpTo_s = 60;

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view music(reinterpret_cast<const char*>(data), size);
  platform::Tune tune;
  try {
    tune = platform::ParseMusic(music, platform::MusicSettings{});
  } catch (const platform::BasicError& e) {
    // Illegal function call is the one error a string may raise; an error with another code
    // aborts.
    Check(e.code() == platform::ErrorCode::kIllegalFunctionCall);
    return 0;
  }
  double total_s = 0;
  for (const platform::SoundItem& item : tune.items) {
    Check(std::isfinite(item.sound_s) && item.sound_s >= 0);
    Check(std::isfinite(item.silent_s) && item.silent_s > 0);
    Check(item.freq_hz == 0 || (item.freq_hz > 30 && item.freq_hz < 4000));
    total_s += item.sound_s + item.silent_s;
  }
  if (total_s > kPlayedUpTo_s) return 0;

  platform::HeadlessBackend hb;
  platform::Machine machine(hb);
  machine.speaker().Play(music);
  // Play gets the string itself, so its sounds must number the same as the items parsed above.
  Check(hb.sounds().size() == tune.items.size());
  // A background tune may still be sounding when Play returns, so only a foreground one must have
  // moved the clock; 1e-6 absorbs rounding.
  if (!tune.settings.background) Check(hb.now() >= total_s - 1e-6);
  return 0;
}
