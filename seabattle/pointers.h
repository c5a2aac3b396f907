// The sea battle's two pointer shapes and the steps that set them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// A shape as stored: four lines of eight 4-digit hexadecimal words, 16 screen-mask words,
// then 16 cursor-mask words, top pixel row first, bit 15 the leftmost pixel.
using ShapeData = std::array<std::string_view, 4>;

extern const ShapeData kArrowShape;
extern const ShapeData kCrossShape;

// Turns the 32 words of `shape` into the driver's mask and sets it with the hot spot.
void SetMouseCursor(platform::Machine& machine, const ShapeData& shape, int16_t hot_x,
                    int16_t hot_y);
// The arrow over the whole screen (x 0..W, y 0..H), hot spot (-1, -1).
void CursorArrow(platform::Machine& machine, const SeaState& sea);
// The cross over the target grid (x 396..W - 4, y 55..375), hot spot (8, 8).
void CursorCross(platform::Machine& machine, const SeaState& sea);

}  // namespace seabattle
