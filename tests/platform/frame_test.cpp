/*
 * Checks how a frame turns stored attribute numbers into colours and how a machine's drawing calls
 * fill that frame. The colour tests write attributes straight into the pixels, convert the whole
 * 640 by 480 frame and compare single values. The picture test goes the long way round, through a
 * machine on the headless backend, then looks at the saved file, the text and two points.
 */
#include "platform/frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace {

using platform::Frame;

TEST(FrameTest, SixBitLevelsShowAsEightBitValues) {
  // Shifting left by 2 and copying the top two bits into the gap stretches 0 to 63 over the full 0
  // to 255. For 21 that is 84 | 1 = 85, and for 63 it is 252 | 3 = 255.
  for (int v = 0; v < 64; ++v) EXPECT_EQ(Frame::LevelTo8(v), (v << 2) | (v >> 4)) << v;
  EXPECT_EQ(Frame::LevelTo8(0), 0);
  EXPECT_EQ(Frame::LevelTo8(21), 85);
  EXPECT_EQ(Frame::LevelTo8(42), 170);
  EXPECT_EQ(Frame::LevelTo8(63), 255);
}

TEST(FrameTest, TheStandardPaletteShowsTheSixteenColours) {
  const uint32_t want[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                             0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                             0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  Frame f;
  for (int a = 0; a < 16; ++a) f.pixels()[a] = static_cast<uint8_t>(a);
  std::vector<uint32_t> out(640 * 480);
  f.ToXrgb(out.data());
  for (int a = 0; a < 16; ++a) EXPECT_EQ(out[a], want[a]) << a;
}

TEST(FrameTest, APaletteEntryRecoloursWhatIsAlreadyDrawnInIt) {
  Frame f;
  f.pixels()[10] = 0;
  f.pixels()[11] = 6;
  std::vector<uint32_t> out(640 * 480);
  // Red sits in the low byte, green in the next and blue in the third, the reverse of the XRGB
  // output. Blue 48 becomes 192 | 3 = 0xC3; red 16 and green 7 become 0x41 and 0x1C.
  f.SetPaletteEntry(0, 48 * 65536);  // blue 48
  f.SetPaletteEntry(6, 0x710);       // red 16, green 7
  f.ToXrgb(out.data());
  EXPECT_EQ(out[10], 0x0000C3u);
  EXPECT_EQ(out[11], 0x411C00u);
  f.SetStandardPalette();
  f.ToXrgb(out.data());
  EXPECT_EQ(out[11], 0xAA5500u);
}

TEST(FrameTest, ColourNumbersDrawInTheirAttribute) {
  struct Case {
    int colour, attr;
  } cases[] = {{0, 0}, {7, 7}, {15, 15}, {16, 15}, {255, 15}, {-1, 0}};
  for (Case c : cases) EXPECT_EQ(Frame::DrawnAttribute(c.colour), c.attr) << c.colour;
}

// A picture of every primitive, written as a PNG: what a test leaves for a person to look at.
void DemoPicture(platform::Machine& m) {
  platform::Screen& s = m.screen();
  platform::Text& t = m.text();
  s.SetMode();
  s.SetPalette(0, 48 * 65536);
  s.FilledBox(0, 360, 640, 480, 2);
  s.Ellipse(160, 180, 100, 15, 0.6);
  s.Fill(160, 180, 4, 15);
  s.Arc(160, 180, 60, 14, 3.15, 6.2);
  s.Box(300, 40, 620, 330, 16);
  for (int i = 0; i < 16; ++i) s.FilledBox(310 + 19 * i, 50, 326 + 19 * i, 90, i);
  for (int i = 0; i <= 20; ++i) s.Line(310, 100 + 10 * i, 610, 320 - 10 * i, 11);
  s.Ellipse(460, 210, 100, 1, 2.1);
  s.Fill(460, 210, 12, 1);
  t.SetColour(14);
  t.Locate(27, 10);
  t.Print("\xda\xc4\xc4\xc2\xc4\xc4\xbf  \xc9\xcd\xcd\xbb  The quick brown fox  \xdb\xdb");
  t.Locate(28, 10);
  t.Print("\xc0\xc4\xc4\xc1\xc4\xc4\xd9  \xc8\xcd\xcd\xbc  jumps over 0123456789");
}

TEST(FrameTest, AHeadlessPictureIsWrittenAsAPng) {
  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  DemoPicture(m);
  const std::string path = kzo_test::SaveFrame(m, "demo");
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  EXPECT_TRUE(m.text().ScreenContains("The quick brown fox"));
  EXPECT_EQ(m.screen().Point(160, 180), 4);
  // This corner lies outside the ellipse, so a fill that leaked past its outline would have
  // painted it 4.
  EXPECT_EQ(m.screen().Point(5, 5), 0);
}

}  // namespace
