/*
 * Animates the scene by stamping snowflakes and rewriting two palette attributes, so the blink and
 * the fade need no redrawing; SnowLoop paces the three steps, which keep their place between calls
 * in XmasState.
 */
#include "shows/xmas_snow.h"

#include "platform/format.h"
#include "platform/machine.h"
#include "seabattle/delay.h"
#include "shows/snowflake.h"
#include "shows/xmas_scene.h"
#include "shows/xmas_state.h"

namespace xmas {

void SnowLoop(platform::Machine& machine, XmasState& state) {
  for (state.pass = 1; state.pass <= kPasses; ++state.pass) {
    for (state.step = 0; state.step < kStepsPerPass; ++state.step) {
      Delay(machine, 0.2);
      Snowflake(machine, state);
      OrnamentBlink(machine, state);
      SkyFade(machine, state);
    }
  }
}

void Snowflake(platform::Machine& machine, XmasState& state) {
  platform::Random& random = machine.random();
  state.x = static_cast<int16_t>(platform::RoundHalfEven(random.Next() * 635 + 4));
  state.y = static_cast<int16_t>(platform::RoundHalfEven(random.Next() * 350));
  ::Snowflake(machine, state.x, state.y);  // the shared stroke
}

void OrnamentBlink(platform::Machine& machine, XmasState& state) {
  if (state.blink_state == 1) {
    machine.screen().SetPalette(kOrnament, kOrnamentRed);
    state.blink_state = 0;
  } else {
    machine.screen().SetPalette(kOrnament, kBrightRed);
    state.blink_state = 1;
  }
}

void SkyFade(platform::Machine& machine, XmasState& state) {
  machine.screen().SetPalette(kSky, state.sky_level);
  state.sky_level -= state.sky_step;
  // The step is subtracted, so a negative one brightens. From blue 1, a call shows 1, reaches 0
  // and turns; the next shows 0. Both turns test for equality, so a step that jumped past an end
  // would never reverse.
  if (state.sky_level == 0) state.sky_step = -kBlueLevel;
  if (state.sky_level == kBrightBlue) state.sky_step = kBlueLevel;
}

}  // namespace xmas
