// The pointer overlay drawn by the mouse driver, pixel by pixel, for the pack's five shapes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::Frame;
using platform::HeadlessBackend;
using platform::Machine;
using platform::MouseRegisters;
using Words = std::array<uint16_t, 16>;

// One shape with its hot spot and position. The hot spot is the pixel of the shape that lands on
// (x, y), and it may lie outside the 16 by 16 square.
struct ShapeCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  int hot_x, hot_y;
  // One word for each row from the top; bit 15 is the leftmost pixel.
  Words screen_mask, cursor_mask;
  int x, y;  // where the pointer is put
};

constexpr Words kArrowScreen = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                                0x3F00, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F};
constexpr Words kArrowCursor = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                0x7F80, 0x78C0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0180};
constexpr Words kHandOutlineScreen = {
    0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE000, 0xE000, 0xE000, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Words kHandOutlineCursor = {0x1E00, 0x1200, 0x1200, 0x1200, 0x1200, 0x13FF,
                                      0x1249, 0x1249, 0xF249, 0x9001, 0x9001, 0x9001,
                                      0x8001, 0x8001, 0x8001, 0xFFFF};
constexpr Words kCrossScreen = {0xFEFE, 0xFEFE, 0xFEFE, 0xFEFE, 0xFEFE, 0xFEFE, 0xFEFE, 0x0000,
                                0xFEFE, 0xFEFE, 0xFEFE, 0xFEFE, 0xFEFE, 0xFEFE, 0xFEFE, 0xFEFE};
constexpr Words kCrossCursor = {0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0xFFFE,
                                0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100};
constexpr Words kRingCrossScreen = {0xFC3F, 0xFC3F, 0xFC3F, 0xFC3F, 0xF00F, 0xF00F, 0x0000, 0x0000,
                                    0x0000, 0xF00F, 0xF00F, 0xFC3F, 0xFC3F, 0xFC3F, 0xFC3F, 0xFC3F};
constexpr Words kRingCrossCursor = {0x0000, 0x0180, 0x0180, 0x0180, 0x0180, 0x0660, 0x0420, 0x7C3E,
                                    0x0420, 0x0660, 0x0180, 0x0180, 0x0180, 0x0180, 0x0180, 0x0000};
constexpr Words kHandFilledScreen = {0xF3FF, 0xF3FF, 0xF3FF, 0xF3FF, 0xF3FF, 0xF3FF,
                                     0xF249, 0xF249, 0x9249, 0x9001, 0x9001, 0x8001,
                                     0x8001, 0x8001, 0x8001, 0x8001};
constexpr Words kHandFilledCursor = {0x0C00, 0x0C00, 0x0C00, 0x0C00, 0x0C00, 0x0C00,
                                     0x0DB6, 0x0DB6, 0x6DB6, 0x6FFE, 0x6FFE, 0x7FFE,
                                     0x7FFE, 0x7FFE, 0x7FFE, 0x7FFE};

// The 64 bytes handed to function 9: the words low byte first, screen mask then cursor mask.
std::vector<uint8_t> MaskBytes(const Words& screen, const Words& cursor) {
  std::vector<uint8_t> bytes;
  for (const Words* words : {&screen, &cursor})
    for (uint16_t w : *words) {
      // 0x3FFF is stored as FF, 3F.
      bytes.push_back(static_cast<uint8_t>(w & 0xFF));
      bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
  return bytes;
}

// Runs one mouse function, chosen by ax, and returns the registers as they stand afterwards. The
// casts are needed because brace initialization refuses to narrow int to int16_t. Function 9 is
// the one here that gets a masks pointer.
MouseRegisters Call(Machine& m, int ax, int bx = 0, int cx = 0, int dx = 0,
                    const uint8_t* masks = nullptr) {
  MouseRegisters r{static_cast<int16_t>(ax), static_cast<int16_t>(bx), static_cast<int16_t>(cx),
                   static_cast<int16_t>(dx)};
  m.mouse().Interrupt(r, masks);
  return r;
}

// A picture that uses every attribute around the pointer.
int Backdrop(int x, int y) {
  // 3 and 5 share no factor with 16, so any 16 neighbours in a row or column show 16 different
  // attributes, and a shape drawn one pixel off is noticed.
  return (3 * x + 5 * y) % 16;
}

class PointerShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Computes the expected attribute of each pixel independently from the mask words and compares it
// with the overlay, the converted colours and the stored picture.
TEST_P(PointerShapeTest, EachPixelIsScreenAndMaskXorCursor) {
  const ShapeCase& c = GetParam();
  HeadlessBackend hb;
  Machine m(hb);
  Frame& frame = m.screen().frame();
  for (int y = 0; y < Frame::kHeight; ++y)
    for (int x = 0; x < Frame::kWidth; ++x) frame.pixels()[y * Frame::kWidth + x] = Backdrop(x, y);
  // 42 * 65536 puts 42 in the blue byte. A masked pixel drawn as a fixed black, and not through
  // palette entry 0, would then fail the colour comparison.
  frame.SetPaletteEntry(0, 42 * 65536);  // a blue background: the mask's black is attribute 0
  std::vector<uint8_t> masks = MaskBytes(c.screen_mask, c.cursor_mask);
  // The reset has to come first: it brings back the default arrow and the centre position, so
  // after functions 9 and 4 it would undo them.
  Call(m, 0);
  Call(m, 9, c.hot_x, c.hot_y, 0, masks.data());
  Call(m, 4, 0, c.x, c.y);
  Call(m, 1);

  std::vector<uint32_t> shown(Frame::kWidth * Frame::kHeight);
  frame.ToXrgb(shown.data());
  // Top left corner of the shape: the Arrow case gives 200 - 1 = 199, while a hot spot of -1 at
  // 100 gives 101.
  int left = c.x - c.hot_x, top = c.y - c.hot_y;
  // The window has a margin of three pixels on each side, so stray drawing next to the shape is
  // caught too.
  for (int y = top - 3; y < top + 19; ++y) {
    for (int x = left - 3; x < left + 19; ++x) {
      // At position (0, 0) with hot spot 8 the shape starts at -8, and just its columns and rows
      // from 8 on are compared.
      if (x < 0 || y < 0 || x >= Frame::kWidth || y >= Frame::kHeight) continue;
      int px = x - left, py = y - top;
      int want = Backdrop(x, y);
      if (px >= 0 && px < 16 && py >= 0 && py < 16) {
        int bit = 15 - px;
        // One mask bit is spread over all four bits of the attribute.
        int and_mask = (c.screen_mask[py] >> bit) & 1 ? 15 : 0;
        int xor_mask = (c.cursor_mask[py] >> bit) & 1 ? 15 : 0;
        // Screen and cursor bits 1,0 keep the picture, 0,0 give attribute 0, 0,1 give 15, and 1,1
        // invert it, so 5 becomes 10.
        want = (want & and_mask) ^ xor_mask;
      }
      ASSERT_EQ(frame.ShownAttribute(x, y), want) << "pixel " << px << "," << py;
      ASSERT_EQ(shown[y * Frame::kWidth + x], Frame::ColourToXrgb(frame.palette()[want]))
          << "pixel " << px << "," << py;
      // Drawn over the picture, never into it.
      ASSERT_EQ(frame.At(x, y), Backdrop(x, y));
    }
  }

  // Hiding must bring back the picture under the shape; the loop bounds are clamped because
  // ShownAttribute is asked for on-screen pixels only.
  Call(m, 2);
  for (int y = std::max(top, 0); y < std::min(top + 16, Frame::kHeight); ++y)
    for (int x = std::max(left, 0); x < std::min(left + 16, Frame::kWidth); ++x)
      ASSERT_EQ(frame.ShownAttribute(x, y), Backdrop(x, y));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PointerShapeTest,
    ::testing::Values(
        ShapeCase{"Arrow", 1, 1, kArrowScreen, kArrowCursor, 200, 150},
        ShapeCase{"HandOutline", 5, 0, kHandOutlineScreen, kHandOutlineCursor, 201, 151},
        ShapeCase{"Cross", 7, 7, kCrossScreen, kCrossCursor, 202, 152},
        ShapeCase{"RingCross", 7, 7, kRingCrossScreen, kRingCrossCursor, 203, 153},
        ShapeCase{"HandFilled", 5, 0, kHandFilledScreen, kHandFilledCursor, 204, 154},
        // A hot spot outside the shape: the arrow's corner one pixel right of and below it.
        ShapeCase{"ArrowOutside", -1, -1, kArrowScreen, kArrowCursor, 100, 100},
        ShapeCase{"CrossOffCorner", 8, 8, kCrossScreen, kCrossCursor, 396, 55},
        // Clipped at the screen's edges.
        ShapeCase{"ClippedTopLeft", 8, 8, kCrossScreen, kCrossCursor, 0, 0},
        ShapeCase{"ClippedBottomRight", 1, 1, kArrowScreen, kArrowCursor, 639, 479}),
    [](const auto& info) { return info.param.name; });

TEST(PointerTest, TheShapeAfterAResetIsTheArrowWithItsTipAtThePosition) {
  HeadlessBackend hb;
  Machine m(hb);
  Call(m, 0);
  Call(m, 1);
  // A reference into the frame owned by m, so it holds no longer than the machine does.
  const Frame::Pointer& p = m.screen().frame().pointer();
  EXPECT_TRUE(p.visible);
  // The middle of a 640 by 480 screen.
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 240);
  EXPECT_EQ(p.hot_x, 0);
  EXPECT_EQ(p.hot_y, 0);
  EXPECT_EQ(p.screen_mask, kArrowScreen);
  EXPECT_EQ(p.cursor_mask, kArrowCursor);
}

TEST(PointerTest, APointerAtTheScreenSizeLimitIsDrawnClipped) {
  HeadlessBackend hb;
  Machine m(hb);
  Call(m, 0);
  // Functions 7 and 8 set the horizontal and vertical range, lowest value in cx and highest in dx.
  // A maximum of 640 lets the pointer stand one column past the last pixel.
  Call(m, 7, 0, 0, 640);
  Call(m, 8, 0, 0, 480);
  Call(m, 4, 0, 640, 480);
  Call(m, 1);
  std::vector<uint32_t> shown(Frame::kWidth * Frame::kHeight);
  m.screen().frame().ToXrgb(shown.data());
  EXPECT_EQ(m.screen().frame().pointer().x, 640);
  // The hot spot is (0, 0) after a reset, so the shape begins at (640, 480) and none of it falls
  // on the screen. The last pixel keeps its background, and the conversion above must cope with
  // such a position.
  EXPECT_EQ(m.screen().frame().ShownAttribute(639, 479), 0);
}

}  // namespace
