// The block digits: the four cells and the filled boxes each digit is built of.
#pragma once

#include <span>

namespace digitalclock {

// Cells 1 and 2 hold the hour, 3 and 4 the minutes; each is 100 pixels wide.
inline constexpr int kCellTop = 25, kCellBottom = 463, kCellWidth = 100;
// The left edge of cell d (1 to 4).
int CellLeft(int d);

// One filled box of a digit: x counted from the cell's left edge, y on the screen.
struct DigitBox {
  int x1, y1, x2, y2;
};
// The boxes of digit n (0 to 9).
std::span<const DigitBox> DigitBoxes(int n);

}  // namespace digitalclock
