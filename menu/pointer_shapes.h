// The menu's five pointer shapes and how each becomes the driver's 64-byte mask text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One shape as the menu keeps it: the hot spot and the mask text (16 screen-mask words, then
// 16 cursor-mask words, each as two bytes, low byte first).
struct PointerShape {
  int16_t hot_x = 0, hot_y = 0;
  std::string mask;
};

constexpr int kPointerShapeCount = 5;

// Shape `index` (0-4, in the order the menu reads them: arrow, hand outline, cross,
// ring cross, filled hand) built from the pointer data.
PointerShape ReadPointerShape(int index);
