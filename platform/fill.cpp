#include "platform/fill.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Pixels reached so far carry this value, which no attribute has, until the fill is done:
// the fill passes through pixels that already have the fill colour, so that colour cannot
// tell what was visited.
constexpr uint8_t kReached = 0x80;

// Bytes of a row that carry the mark become `fill`, eight at a time: attributes are below
// 16, so only marked bytes have their top bit set.
void ReplaceMarks(uint8_t* row, int left, int right, uint8_t fill) {
  int x = left;
  const uint64_t fills = fill * 0x0101010101010101ull;
  for (; x + 8 <= right + 1; x += 8) {
    uint64_t v;
    std::memcpy(&v, row + x, 8);
    const uint64_t marked = ((v & 0x8080808080808080ull) >> 7) * 0xFF;
    v = (v & ~marked) | (fills & marked);
    std::memcpy(row + x, &v, 8);
  }
  for (; x <= right; ++x)
    if (row[x] == kReached) row[x] = fill;
}

}  // namespace

void BorderFill(Frame& frame, int x, int y, uint8_t fill, uint8_t border, FillStack& stack) {
  constexpr int kW = Frame::kWidth, kH = Frame::kHeight;
  if (x < 0 || y < 0 || x >= kW || y >= kH) return;
  uint8_t* const pixels = frame.pixels();
  auto open = [border](uint8_t p) { return p != border && p != kReached; };
  if (!open(pixels[y * kW + x])) return;

  int top = y, bottom = y, left = x, right = x;
  stack.seeds.clear();
  stack.seeds.push_back({x, y, -1, 0, -1});
  // Seeds for every run of open pixels of row ny within [from, to].
  auto seed_runs = [&](int ny, int from, int to, int l, int r, int py) {
    const uint8_t* next = pixels + ny * kW;
    for (int nx = from; nx <= to; ++nx) {
      if (!open(next[nx])) continue;
      stack.seeds.push_back({nx, ny, py, l, r});
      while (nx < to && open(next[nx + 1])) ++nx;
    }
  };
  while (!stack.seeds.empty()) {
    const FillStack::Seed s = stack.seeds.back();
    stack.seeds.pop_back();
    uint8_t* row = pixels + s.y * kW;
    if (!open(row[s.x])) continue;
    int l = s.x, r = s.x;
    while (l > 0 && open(row[l - 1])) --l;
    while (r < kW - 1 && open(row[r + 1])) ++r;
    std::memset(row + l, kReached, static_cast<size_t>(r - l + 1));
    top = std::min(top, s.y);
    bottom = std::max(bottom, s.y);
    left = std::min(left, l);
    right = std::max(right, r);
    for (int ny : {s.y - 1, s.y + 1}) {
      if (ny < 0 || ny >= kH) continue;
      if (ny != s.parent_y) {
        seed_runs(ny, l, r, l, r, s.y);
        continue;
      }
      // Under the parent span everything is filled already.
      seed_runs(ny, l, std::min(r, s.parent_left - 1), l, r, s.y);
      seed_runs(ny, std::max(l, s.parent_right + 1), r, l, r, s.y);
    }
  }
  for (int ry = top; ry <= bottom; ++ry) ReplaceMarks(pixels + ry * kW, left, right, fill);
  frame.Touch();
}

}  // namespace platform
