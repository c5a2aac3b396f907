// The frames of the exploding dialog box: it grows from its centre by whole rows and
// columns per frame, the remainders going into the first frame.
#pragma once

#include <vector>

// One frame: the box spans rows top to top + h + 1 and columns left to left + w + 1.
struct ZoomFrame {
  int top, left, h, w;
};

// Whether a box of these half sizes around (row, col) keeps inside columns 2-78 and rows 4-30.
bool ZoomBoxFits(int row, int col, int half_height, int half_width);
// The frames, first to last (half sizes at least 1).
std::vector<ZoomFrame> ZoomFrames(int row, int col, int half_height, int half_width);
