// How the frame reaches the window: through a hardware renderer when the display has one,
// otherwise straight into the window's own surface, so that no software GL rasteriser runs.
// Either way the frame is scaled by the largest whole factor, with black borders.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/window_fit.h"

namespace platform {

class Frame;

class WindowOutput {
 public:
  // For `window`; nullptr and the reason in `error` when nothing can show on it.
  static std::unique_ptr<WindowOutput> Open(SDL_Window* window, std::string& error);
  ~WindowOutput();
  WindowOutput(const WindowOutput&) = delete;
  WindowOutput& operator=(const WindowOutput&) = delete;

  void Show(const Frame& frame);
  // Show the last frame again (after an expose or a change of size).
  void Redraw();
  // The frame's place in the output's pixels, and how many of them make one window unit
  // (more than one on a dense screen).
  FrameViewport Viewport(double& per_unit_x, double& per_unit_y) const;

 private:
  explicit WindowOutput(SDL_Window* window);
  void OutputSize(int& width, int& height) const;
  void RedrawOnRenderer();
  void RedrawOnSurface();

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<uint32_t> pixels_;         // the last frame, 0x00RRGGBB
  std::vector<uint32_t> row_;            // one row scaled, for the surface
  int surface_w_ = -1, surface_h_ = -1;  // the surface drawn last (its borders are black)
};

}  // namespace platform
