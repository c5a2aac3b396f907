/*
 * Plans a box that grows from its centre as a list of frames, smallest first, and checks
 * separately whether the full box fits the screen.
 */
#include "menu/zoom_frames.h"

#include "platform/format.h"

bool ZoomBoxFits(int row, int col, int half_height, int half_width) {
  return col - half_width >= 2 && col + half_width <= 78 && row - half_height >= 4 &&
         row + half_height <= 30;
}

// The smaller half size sets the frame count and is a divisor, so neither may be 0. For halves 2
// and 35 at column 39, cs is 17 and wr 1: left 22, width 35, then left 5, width 69.
std::vector<ZoomFrame> ZoomFrames(int row, int col, int half_height, int half_width) {
  int rs = 1, cs = 1, hr = 0, wr = 0, n = 0;
  if (half_width > half_height) {
    cs = half_width / half_height;
    wr = half_width - cs * half_height;
    n = half_height;
  } else {
    rs = half_height / half_width;
    hr = half_height - rs * half_width;
    n = half_width;
  }
  ZoomFrame frame{static_cast<int>(platform::RoundHalfEven(row - hr / 2.0 - rs)),
                  static_cast<int>(platform::RoundHalfEven(col - wr / 2.0 - cs)), 2 * rs + hr - 1,
                  2 * cs + wr};
  std::vector<ZoomFrame> frames;
  for (int f = 1; f <= n; ++f) {
    frames.push_back(frame);
    frame.top -= rs;
    frame.left -= cs;
    frame.h += 2 * rs;
    frame.w += 2 * cs;
  }
  return frames;
}
