/*
 * Flattens the frame with its overlays to plain 24-bit colour and has libpng write it; false comes
 * back when libpng reports failure.
 */
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/frame.h"
#include "platform/headless/headless_backend.h"

namespace platform {

bool SavePng(const Frame& frame, const std::string& path) {
  std::vector<uint32_t> xrgb(static_cast<size_t>(Frame::kWidth) * Frame::kHeight);
  frame.ToXrgb(xrgb.data());
  std::vector<png_byte> rgb(xrgb.size() * 3);
  for (size_t i = 0; i < xrgb.size(); ++i) {
    // The cast keeps the low eight bits: 0x00AA5500 gives the bytes AA, 55, 00.
    rgb[3 * i] = static_cast<png_byte>(xrgb[i] >> 16);
    rgb[3 * i + 1] = static_cast<png_byte>(xrgb[i] >> 8);
    rgb[3 * i + 2] = static_cast<png_byte>(xrgb[i]);
  }
  // libpng needs the structure zeroed before use.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Frame::kWidth;
  image.height = Frame::kHeight;
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), Frame::kWidth * 3,
                                 nullptr) != 0;
}

}  // namespace platform
