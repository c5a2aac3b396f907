#include "platform/fill.h"

#include <algorithm>

namespace platform {

namespace {
// Pixels reached so far carry this value, which no attribute has, until the fill is done:
// the fill passes through pixels that already have the fill colour, so that colour cannot
// tell what was visited.
constexpr uint8_t kReached = 0x80;
}  // namespace

void BorderFill(Frame& frame, int x, int y, uint8_t fill, uint8_t border, FillStack& stack) {
  constexpr int kW = Frame::kWidth, kH = Frame::kHeight;
  if (x < 0 || y < 0 || x >= kW || y >= kH) return;
  uint8_t* const pixels = frame.pixels();
  auto open = [border](uint8_t p) { return p != border && p != kReached; };
  if (!open(pixels[y * kW + x])) return;

  int top = y, bottom = y, left = x, right = x;
  stack.seeds.clear();
  stack.seeds.push_back({x, y});
  while (!stack.seeds.empty()) {
    const FillStack::Seed s = stack.seeds.back();
    stack.seeds.pop_back();
    uint8_t* row = pixels + s.y * kW;
    if (!open(row[s.x])) continue;
    int l = s.x, r = s.x;
    while (l > 0 && open(row[l - 1])) --l;
    while (r < kW - 1 && open(row[r + 1])) ++r;
    std::fill(row + l, row + r + 1, kReached);
    top = std::min(top, s.y);
    bottom = std::max(bottom, s.y);
    left = std::min(left, l);
    right = std::max(right, r);
    for (int ny : {s.y - 1, s.y + 1}) {
      if (ny < 0 || ny >= kH) continue;
      const uint8_t* next = pixels + ny * kW;
      for (int nx = l; nx <= r; ++nx) {
        if (!open(next[nx])) continue;
        stack.seeds.push_back({nx, ny});
        while (nx < r && open(next[nx + 1])) ++nx;
      }
    }
  }
  for (int ry = top; ry <= bottom; ++ry) {
    uint8_t* row = pixels + ry * kW;
    for (int rx = left; rx <= right; ++rx) row[rx] = row[rx] == kReached ? fill : row[rx];
  }
  frame.Touch();
}

}  // namespace platform
