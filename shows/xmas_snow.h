// The scene's endless animation: a snowflake, the ornaments' blink and the sky's fade, one
// step every fifth of a second.
#pragma once

#include <cstdint>

namespace platform {
class Machine;
}

namespace xmas {

struct XmasState;

constexpr int16_t kPasses = 10000;
constexpr int32_t kStepsPerPass = 128;

// kPasses passes of kStepsPerPass steps, each: Delay 0.2 s, Snowflake, OrnamentBlink, SkyFade.
void SnowLoop(platform::Machine& machine, XmasState& state);

// One stroke at a random point, columns 4-639 and rows 0-350 (x drawn first).
void Snowflake(platform::Machine& machine, XmasState& state);
// The ornaments switch between their dark and their bright red.
void OrnamentBlink(platform::Machine& machine, XmasState& state);
// The sky one level along its fade: blue 63 down to 0 and back, a cycle of 126 steps.
void SkyFade(platform::Machine& machine, XmasState& state);

}  // namespace xmas
