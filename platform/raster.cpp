#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Rounding that never moves a larger value below a smaller one: neighbouring columns of the
// curve then differ by at most one pixel where its slope is at most one.
int RoundUp(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

// Extend the path to p, bridging a step longer than one pixel with a line.
void Extend(std::vector<PixelOffset>& path, PixelOffset p) {
  if (path.empty()) {
    path.push_back(p);
    return;
  }
  PixelOffset last = path.back();
  if (p == last) return;
  if (std::abs(p.x - last.x) <= 1 && std::abs(p.y - last.y) <= 1) {
    path.push_back(p);
    return;
  }
  std::vector<PixelOffset> bridge;
  RasterLine(last.x, last.y, p.x, p.y, [&](int x, int y) { bridge.push_back({x, y}); });
  if (bridge.front() != last) std::reverse(bridge.begin(), bridge.end());
  path.insert(path.end(), bridge.begin() + 1, bridge.end());
}

// One quarter, y upwards: from (0, ry) to (rx, 0). Where the curve is flatter than 45
// degrees it takes one pixel per column, elsewhere one per row, so that circles come out
// symmetric about their diagonals as well.
std::vector<PixelOffset> Quarter(double rx, double ry) {
  std::vector<PixelOffset> q;
  const double h = std::hypot(rx, ry);
  const double x45 = rx * rx / h, y45 = ry * ry / h;
  for (int x = 0; x <= static_cast<int>(x45); ++x) {
    double u = x / rx;
    Extend(q, {x, RoundUp(x == 0 ? ry : ry * std::sqrt(std::max(0.0, 1 - u * u)))});
  }
  for (int y = static_cast<int>(y45); y >= 0; --y) {
    double v = y / ry;
    Extend(q, {RoundUp(y == 0 ? rx : rx * std::sqrt(std::max(0.0, 1 - v * v))), y});
  }
  return q;
}

}  // namespace

std::vector<PixelOffset> EllipsePath(double rx, double ry) {
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (!(rx > 0 || ry > 0)) return {{0, 0}};
  const std::vector<PixelOffset> q = Quarter(rx, ry);
  std::vector<PixelOffset> path;
  path.reserve(4 * q.size());
  // The four quarters in counter-clockwise order, turned into screen offsets (y down).
  for (auto it = q.rbegin(); it != q.rend(); ++it) Extend(path, {it->x, -it->y});
  for (const PixelOffset& p : q) Extend(path, {-p.x, -p.y});
  for (auto it = q.rbegin(); it != q.rend(); ++it) Extend(path, {-it->x, it->y});
  for (const PixelOffset& p : q) Extend(path, {p.x, p.y});
  if (path.size() > 1 && path.back() == path.front()) path.pop_back();
  return path;
}

}  // namespace platform
