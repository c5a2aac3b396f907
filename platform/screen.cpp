/*
 * Draws shapes into a frame of one attribute byte per pixel. Real coordinates are first rounded by
 * ToPixel; lines and ellipses then come as pixels from the rasterisers and are clipped one at a
 * time by Plot, while boxes are clipped whole by Rectangle. The drawing methods finish through
 * Changed, after their pixels are written. GetImage and PutXor do not clip: they refuse a
 * rectangle that leaves the screen before they copy a pixel.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/raster.h"

namespace platform {

namespace {

constexpr int kW = Frame::kWidth, kH = Frame::kHeight;

// A real coordinate as a pixel: nearest, halves to even. Far-off values are held where
// clipping removes them without overflowing the rasterisers.
int ToPixel(double v) {
  constexpr double kFar = 1 << 20;
  // clamp would pass a NaN on, and converting one to int is undefined, so it is placed off the
  // screen instead.
  if (std::isnan(v)) return static_cast<int>(-kFar);
  return static_cast<int>(std::nearbyint(std::clamp(v, -kFar, kFar)));
}

struct Radii {
  double x, y;
};
// Radii beyond the 16-bit coordinate range are held there; they reach far off the screen.
Radii EllipseRadii(double r, double aspect) {
  static constexpr double kLargest = 65536;
  auto held = [](double v) { return std::isnan(v) ? 0.0 : std::min(std::fabs(v), kLargest); };
  r = held(r);
  aspect = std::fabs(aspect);
  // r = 100 gives radii 100 and 50 at aspect 0.5, and 50 and 100 at aspect 2: r is the larger one
  // either way.
  if (aspect <= 1) return {r, held(r * aspect)};
  return {held(r / aspect), r};
}

// The sign is dropped, not wrapped: -pi / 2 counts as pi / 2, and a full 2 pi becomes 0.
double AngleInTurn(double a) {
  return std::fmod(std::fabs(a), 2 * std::numbers::pi);
}

struct Point2 {
  double x, y;
};
// The point of the ellipse at parameter `angle`, in screen offsets.
Point2 PointAt(Radii r, double angle) {
  return {r.x * std::cos(angle), -r.y * std::sin(angle)};
}

// Searches by squared distance; a tie goes to the lower index. The result is a valid index only
// for a path that is not empty, which EllipsePath ensures.
size_t NearestOnPath(const std::vector<PixelOffset>& path, Point2 p) {
  size_t best = 0;
  double best_d = INFINITY;
  for (size_t i = 0; i < path.size(); ++i) {
    double dx = path[i].x - p.x, dy = path[i].y - p.y, d = dx * dx + dy * dy;
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

// Eight pixels a word: byte by byte the compiler fears the two rows overlap and takes one at
// a time.
void XorRow(uint8_t* row, const uint8_t* stamp, size_t width) {
  size_t x = 0;
  // memcpy lets the words start at any address, and the mask keeps attributes within 0-15. A width
  // of 13 takes one word and then five single pixels.
  for (; x + 8 <= width; x += 8) {
    uint64_t screen = 0, bits = 0;
    std::memcpy(&screen, row + x, 8);
    std::memcpy(&bits, stamp + x, 8);
    screen ^= bits & 0x0F0F0F0F0F0F0F0Full;
    std::memcpy(row + x, &screen, 8);
  }
  for (; x < width; ++x) row[x] ^= stamp[x] & 15;
}

}  // namespace

Screen::Screen(Machine& machine) : machine_(machine) {}

void Screen::Changed() {
  frame_.Touch();
  machine_.Step();
}

void Screen::Plot(int x, int y, uint8_t attr) {
  if (x >= 0 && y >= 0 && x < kW && y < kH) frame_.pixels()[y * kW + x] = attr;
}

void Screen::Rectangle(int x1, int y1, int x2, int y2, uint8_t attr) {
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kW - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kH - 1);
  // A rectangle wholly off the screen comes out reversed: x from 700 to 800 gives left 700 and
  // right 639. Without this test memset would get a negative length turned into a huge one.
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y)
    std::memset(frame_.pixels() + y * kW + left, attr, static_cast<size_t>(right - left + 1));
}

void Screen::SetMode() {
  std::memset(frame_.pixels(), 0, static_cast<size_t>(kW) * kH);
  frame_.SetStandardPalette();
  machine_.text().Home();
  Changed();
}

void Screen::Clear() {
  std::memset(frame_.pixels(), 0, static_cast<size_t>(kW) * kH);
  machine_.text().Home();
  Changed();
}

void Screen::SetPalette(int attr, int32_t colour) {
  if (attr < 0 || attr > 15) throw BasicError(ErrorCode::kIllegalFunctionCall);
  frame_.SetPaletteEntry(attr, colour);
  machine_.Step();
}

void Screen::Pixel(double x, double y, int colour) {
  Plot(ToPixel(x), ToPixel(y), Frame::DrawnAttribute(colour));
  Changed();
}

int Screen::Point(int x, int y) const {
  if (x < 0 || y < 0 || x >= kW || y >= kH) return -1;
  return frame_.At(x, y);
}

void Screen::Line(double x1, double y1, double x2, double y2, int colour) {
  const uint8_t attr = Frame::DrawnAttribute(colour);
  RasterLine(ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2),
             [&](int x, int y) { Plot(x, y, attr); });
  Changed();
}

void Screen::Box(double x1, double y1, double x2, double y2, int colour) {
  const uint8_t attr = Frame::DrawnAttribute(colour);
  const int l = ToPixel(x1), t = ToPixel(y1), r = ToPixel(x2), b = ToPixel(y2);
  Rectangle(l, t, r, t, attr);
  Rectangle(l, b, r, b, attr);
  Rectangle(l, t, l, b, attr);
  Rectangle(r, t, r, b, attr);
  Changed();
}

void Screen::FilledBox(double x1, double y1, double x2, double y2, int colour) {
  Rectangle(ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2), Frame::DrawnAttribute(colour));
  Changed();
}

void Screen::Ellipse(double cx, double cy, double r, int colour, double aspect) {
  const uint8_t attr = Frame::DrawnAttribute(colour);
  const Radii radii = EllipseRadii(r, aspect);
  const int x0 = ToPixel(cx), y0 = ToPixel(cy);
  for (const PixelOffset& p : EllipsePath(radii.x, radii.y)) Plot(x0 + p.x, y0 + p.y, attr);
  Changed();
}

void Screen::Arc(double cx, double cy, double r, int colour, double start, double end,
                 double aspect) {
  const uint8_t attr = Frame::DrawnAttribute(colour);
  const Radii radii = EllipseRadii(r, aspect);
  const int x0 = ToPixel(cx), y0 = ToPixel(cy);
  start = AngleInTurn(start);
  end = AngleInTurn(end);
  const std::vector<PixelOffset> path = EllipsePath(radii.x, radii.y);
  const size_t n = path.size(), from = NearestOnPath(path, PointAt(radii, start)),
               to = NearestOnPath(path, PointAt(radii, end));
  // Steps along the closed path, wrapping past its end: with n = 8, from 6 to 1 is 3. Adding n
  // first keeps the unsigned difference from going below zero.
  size_t steps = (to + n - from) % n;
  double sweep = end - start;
  // From 3 pi / 2 to pi / 2 the difference is -pi, so the sweep through angle 0 is pi.
  if (sweep < 0) sweep += 2 * std::numbers::pi;
  // Rounding both ends to pixels can make them meet or cross.
  if (steps == 0 && sweep > std::numbers::pi) steps = n - 1;
  // Here the end fell just behind the start: from 3 to 2 of 8 pixels would take 7 steps for a tiny
  // sweep, so a single pixel is drawn. The case before is the opposite, a nearly full turn that
  // draws all n.
  if (steps > n / 2 && sweep < std::numbers::pi) steps = 0;
  for (size_t k = 0; k <= steps; ++k) {
    const PixelOffset& p = path[(from + k) % n];
    Plot(x0 + p.x, y0 + p.y, attr);
  }
  Changed();
}

void Screen::Fill(double x, double y, int fill, int border) {
  BorderFill(frame_, ToPixel(x), ToPixel(y), Frame::DrawnAttribute(fill),
             Frame::DrawnAttribute(border), fill_stack_);
  Changed();
}

Capture Screen::GetImage(int x1, int y1, int x2, int y2) const {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left < 0 || top < 0 || right >= kW || bottom >= kH)
    throw BasicError(ErrorCode::kIllegalFunctionCall);
  Capture image;
  image.width = right - left + 1;
  image.height = bottom - top + 1;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(image.pixels.data() + static_cast<size_t>(y) * image.width,
                frame_.pixels() + (top + y) * kW + left, static_cast<size_t>(image.width));
  // A step without Touch, since no pixel has changed.
  machine_.Step();
  return image;
}

void Screen::PutXor(int x, int y, const Capture& image) {
  if (x < 0 || y < 0 || x + image.width > kW || y + image.height > kH)
    throw BasicError(ErrorCode::kIllegalFunctionCall);
  const size_t width = static_cast<size_t>(image.width);
  // Rows lie in the capture without gaps, as GetImage packs them. Stamping the same image twice at
  // one place restores the pixels.
  for (int iy = 0; iy < image.height; ++iy)
    XorRow(frame_.pixels() + (y + iy) * kW + x, image.pixels.data() + iy * width, width);
  Changed();
}

}  // namespace platform
