/*
 * Puts the frame on the window in one of two ways, chosen once in Open: as a streaming texture on
 * a hardware renderer, or by writing the scaled pixels into the window's own surface. A non-null
 * renderer_ marks the first way. Show converts the frame into pixels_, and Redraw draws from that
 * copy, so the picture can be restored without a new frame. Drawing and Viewport both place the
 * frame through FitFrame, which keeps the pointer in line with the picture. The window is borrowed
 * and has to outlive this object.
 */
#include "platform/sdl/window_output.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>

#include "platform/frame.h"

namespace platform {

namespace {

constexpr int kW = Frame::kWidth, kH = Frame::kHeight;

// Whether the display renders in hardware. An X server without direct rendering (a virtual
// one, a remote one) leaves GL to a software rasteriser, which costs far more than putting
// the pixels into the window's surface ourselves.
bool DisplayRendersInHardware(SDL_Window* window) {
  SDL_SysWMinfo wm;
  // SDL reads the version from the struct and fails the call if it is not filled in.
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm)) return false;
  switch (wm.subsystem) {
    case SDL_SYSWM_X11: {
      int opcode = 0, event = 0, error = 0;
      // One of these extensions is enough. The three numbers are filled in by the call and not
      // used.
      for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
        if (XQueryExtension(wm.info.x11.display, extension, &opcode, &event, &error)) return true;
      return false;
    }
    case SDL_SYSWM_WAYLAND:
      return true;
    default:
      return false;
  }
}

// Whether a GL renderer draws in software after all (a driver without the hardware).
bool RasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  // Looked up at run time through SDL, so no GL header is needed. The string can only be read with
  // a GL context current, hence the test comes after the renderer is made.
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get_string ? reinterpret_cast<const char*>(get_string(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (std::strstr(name, software)) return true;
  return false;
}

}  // namespace

// The buffer starts at zero, so a Redraw before the first Show draws black.
WindowOutput::WindowOutput(SDL_Window* window)
    : window_(window), pixels_(static_cast<size_t>(kW) * kH, 0) {}

std::unique_ptr<WindowOutput> WindowOutput::Open(SDL_Window* window, std::string& error) {
  std::unique_ptr<WindowOutput> out(new WindowOutput(window));
  if (DisplayRendersInHardware(window)) {
    out->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (out->renderer_ && RasterisesInSoftware(out->renderer_)) {
      SDL_DestroyRenderer(out->renderer_);
      out->renderer_ = nullptr;
    }
    if (out->renderer_)
      out->texture_ = SDL_CreateTexture(out->renderer_, SDL_PIXELFORMAT_RGB888,
                                        SDL_TEXTUREACCESS_STREAMING, kW, kH);
    if (out->renderer_ && out->texture_) return out;
    // A failure on the hardware way is not reported; it leads on to the surface. The renderer has
    // to go first, since SDL does not allow a renderer and a window surface on the same window.
    if (out->renderer_) SDL_DestroyRenderer(out->renderer_);
    out->renderer_ = nullptr;
    out->texture_ = nullptr;
  }
  // The surface of the window itself, without SDL's own test of GL (which loads it).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) {
    error = SDL_GetError();
    return nullptr;
  }
  return out;
}

WindowOutput::~WindowOutput() {
  // The texture goes first, because destroying a renderer frees its textures too.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void WindowOutput::Show(const Frame& frame) {
  frame.ToXrgb(pixels_.data());
  Redraw();
}

void WindowOutput::Redraw() {
  if (renderer_) return RedrawOnRenderer();
  RedrawOnSurface();
}

void WindowOutput::RedrawOnRenderer() {
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), kW * static_cast<int>(sizeof(uint32_t)));
  int out_w = 0, out_h = 0;
  OutputSize(out_w, out_h);
  FrameViewport v = FitFrame(out_w, out_h);
  SDL_Rect dst{v.x, v.y, kW * v.scale, kH * v.scale};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The whole target is cleared each time, as its contents are not kept after a present; this also
  // paints the border.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void WindowOutput::RedrawOnSurface() {
  // Asked for on each redraw and never stored, since a resize makes the old surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  // The border is painted only when the size changes; after that each redraw covers just the
  // frame's own area.
  if (surface->w != surface_w_ || surface->h != surface_h_) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    surface_w_ = surface->w;
    surface_h_ = surface->h;
  }
  const FrameViewport v = FitFrame(surface->w, surface->h);
  const Uint32 format = surface->format->format;
  // Both formats lay out their colour bits as pixels_ does, so rows can be copied without
  // conversion.
  const bool xrgb = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  const int bytes = surface->format->BytesPerPixel, width = kW * v.scale;
  // A window manager may make the window smaller than its minimum: then, at scale 1, only the
  // middle of the frame lies on the surface, as the renderer crops it.
  const int left = std::max(0, -v.x);
  // In a window 600 wide v.x is (600 - 640) / 2 = -20, so 20 pixels are skipped on the left and
  // min(620, 600) = 600 are shown.
  const int shown = std::min(width - left, surface->w - std::max(v.x, 0));
  uint8_t* origin = static_cast<uint8_t*>(surface->pixels) + std::max(v.x, 0) * bytes;
  row_.resize(static_cast<size_t>(width));
  for (int y = 0; y < kH; ++y) {
    const int out_y = v.y + y * v.scale;
    if (out_y < 0 || out_y >= surface->h) continue;
    const uint32_t* src = pixels_.data() + static_cast<size_t>(y) * kW;
    const uint32_t* line = src;
    // Each pixel is repeated `scale` times in row_; at scale 1 the source row is used in place.
    if (v.scale > 1) {
      for (int x = 0; x < kW; ++x) std::fill_n(row_.data() + x * v.scale, v.scale, src[x]);
      line = row_.data();
    }
    line += left;
    // Rows are stepped by the pitch, which may be larger than the width in bytes.
    uint8_t* dst = origin + static_cast<ptrdiff_t>(out_y) * surface->pitch;
    if (xrgb)
      std::memcpy(dst, line, static_cast<size_t>(shown) * sizeof(uint32_t));
    else
      SDL_ConvertPixels(shown, 1, SDL_PIXELFORMAT_RGB888, line, shown * 4, format, dst,
                        surface->pitch);
    // The finished row is repeated downwards. Above scale 1 the whole frame fits the surface, so
    // the copies need no bounds test of their own.
    for (int copy = 1; copy < v.scale; ++copy)
      std::memcpy(dst + copy * surface->pitch, dst, static_cast<size_t>(shown) * bytes);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
}

void WindowOutput::OutputSize(int& width, int& height) const {
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(window_, &width, &height);
  }
}

FrameViewport WindowOutput::Viewport(double& per_unit_x, double& per_unit_y) const {
  int win_w = 0, win_h = 0, out_w = 0, out_h = 0;
  SDL_GetWindowSize(window_, &win_w, &win_h);
  OutputSize(out_w, out_h);
  // Window units and pixels differ on a high-density display: 640 units over 1280 pixels give 2.
  // Pointer positions are multiplied by this factor on the way in and divided by it on the way
  // out. An empty window gives 1 instead of a division by zero.
  per_unit_x = win_w > 0 ? static_cast<double>(out_w) / win_w : 1;
  per_unit_y = win_h > 0 ? static_cast<double>(out_h) / win_h : 1;
  return FitFrame(out_w, out_h);
}

}  // namespace platform
