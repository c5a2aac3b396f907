// Rasterising: which pixels a line or an ellipse outline covers, before any clipping.
#pragma once

#include <cstdlib>
#include <vector>

namespace platform {

struct PixelOffset {
  int x = 0, y = 0;  // y downwards, as on the screen
  bool operator==(const PixelOffset&) const = default;
};

// Calls plot(x, y) for every pixel of the 8-connected line from (x1, y1) to (x2, y2), both
// ends included. The pixels are the same whichever end is given first.
template <class Plot>
void RasterLine(int x1, int y1, int x2, int y2, Plot&& plot) {
  if (x1 > x2 || (x1 == x2 && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const long dx = std::labs(static_cast<long>(x2) - x1);
  const long dy = -std::labs(static_cast<long>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long err = dx + dy;
  for (;;) {
    plot(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// The outline of the ellipse with horizontal radius rx and vertical radius ry around (0, 0)
// as a closed 8-connected path: counter-clockwise on the screen, starting at the pixel at
// angle 0, (rx, 0) rounded. The outline is mirror-symmetric about both axes and passes
// through the rounded radii on them; the last pixel touches the first.
std::vector<PixelOffset> EllipsePath(double rx, double ry);

}  // namespace platform
