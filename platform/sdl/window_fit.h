// Where the 640 x 480 frame sits in a window: scaled by the largest whole factor that fits,
// centred, the rest black border.
#pragma once

#include <algorithm>

namespace platform {

struct FrameViewport {
  int x = 0, y = 0;  // top-left of the scaled frame in the window, in pixels
  int scale = 1;     // whole factor; at least 1, so a tiny window crops the frame
};

// The largest whole factor by which the frame fits into `width` x `height` (at least 1).
constexpr int WholeScale(int width, int height) {
  return std::max(1, std::min(width / 640, height / 480));
}

constexpr FrameViewport FitFrame(int width, int height) {
  int scale = WholeScale(width, height);
  return {(width - 640 * scale) / 2, (height - 480 * scale) / 2, scale};
}

// A window pixel to the frame pixel under it, clamped onto the frame (the border maps to the
// nearest edge).
constexpr void WindowToFrame(const FrameViewport& v, int wx, int wy, int& fx, int& fy) {
  auto floor_div = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  fx = std::clamp(floor_div(wx - v.x, v.scale), 0, 639);
  fy = std::clamp(floor_div(wy - v.y, v.scale), 0, 479);
}

// The window pixel at the centre of a frame pixel.
constexpr void FrameToWindow(const FrameViewport& v, int fx, int fy, int& wx, int& wy) {
  wx = v.x + fx * v.scale + v.scale / 2;
  wy = v.y + fy * v.scale + v.scale / 2;
}

}  // namespace platform
