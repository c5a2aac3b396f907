#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "shows/flower_rose.h"
#include "shows/flower_state.h"
#include "shows/palette_colour.h"
#include "tests/shows/flower_machine.h"

namespace {

using platform::RunResult;

// The pixels of each attribute in the finished picture, as looked at (28 petals, the passes a
// pixel apart); attribute 1 nowhere.
constexpr std::array<int, 16> kFinishedCounts = {281077, 0,    1971, 1742, 1609, 1948, 2064, 1918,
                                                 1737,   1775, 2034, 2023, 1793, 1604, 1868, 2037};

// The smallest rectangle that holds every pixel not in attribute 0.
struct Extent {
  int x1 = platform::Frame::kWidth, y1 = platform::Frame::kHeight, x2 = -1, y2 = -1;
};

class RoseTest : public flower_test::FlowerMachine {
 protected:
  Extent Drawn() const {
    Extent e;
    for (int y = 0; y < platform::Frame::kHeight; ++y)
      for (int x = 0; x < platform::Frame::kWidth; ++x)
        if (At(x, y) != 0) {
          e.x1 = std::min(e.x1, x);
          e.y1 = std::min(e.y1, y);
          e.x2 = std::max(e.x2, x);
          e.y2 = std::max(e.y2, y);
        }
    return e;
  }
};

TEST_F(RoseTest, ThreePassesOnDarkBlueInAttributesTwoToFifteen) {
  WhenDrawn([&] {
    EXPECT_EQ(frame().palette()[0], PaletteColour(0, 0, 16));
    EXPECT_FALSE(machine->text().cursor_shown());
    EXPECT_EQ(Histogram(), kFinishedCounts);
    // The last pass's start: its first visible segment, the second, in attribute 4.
    EXPECT_EQ(At(540, 240), 4);
    // Its last point, about (538.9, 241.6), in the attribute of its 524th segment.
    EXPECT_EQ(At(539, 242), 8);
    // From x 320 - 220 to 322 + 220 and y 240 - 220 to 242 + 220, reaching every side.
    const Extent e = Drawn();
    EXPECT_EQ(e.x1, 100);
    EXPECT_EQ(e.x2, 542);
    EXPECT_EQ(e.y1, 20);
    EXPECT_EQ(e.y2, 462);
  });
  script().Extended(platform::scan::kF10);
  EXPECT_EQ(RunShow().outcome, RunResult::Outcome::kStarted);
}

TEST_F(RoseTest, EveryRunDrawsTheSamePicture) {
  std::vector<uint8_t> first, second;
  WhenDrawn([&] { first = Pixels(); });
  script().Extended(platform::scan::kF10);
  RunShow();
  Restart();
  WhenDrawn([&] { second = Pixels(); });
  script().Extended(platform::scan::kF10);
  RunShow();
  ASSERT_EQ(first.size(), 640u * 480);
  EXPECT_TRUE(first == second);
}

// One pass alone on a cleared screen: its centre, the attribute it starts with, the attribute
// its start pixel shows at the end (the second segment's) and that of its last segment.
struct PassCase {
  float x, y;
  int16_t start, start_shows, last;
};

TEST_F(RoseTest, APassIs524SegmentsAndEndsTwoPixelsShortOfItsStart) {
  for (const PassCase& c : {PassCase{322, 242, 2, 4, 8}, PassCase{321, 241, 1, 3, 7},
                            PassCase{320, 240, 2, 4, 8}, PassCase{320, 240, 14, 2, 6}}) {
    SCOPED_TRACE(testing::Message() << "centre (" << c.x << "," << c.y << ") from " << c.start);
    flower::FlowerState state;
    machine->Run([&](platform::Machine& m) {
      m.screen().SetMode();
      state.x = c.x;
      state.y = c.y;
      state.rose_colour = c.start;
      flower::DrawRose(m, state);
    });
    // 524 segments in the cycle 2-15: the last is 6 steps on from the first's attribute.
    EXPECT_EQ(state.rose_colour, c.last);
    const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    EXPECT_EQ(At(x + 220, y), c.start_shows);
    // The last point, about (x + 218.9, y + 1.6), is the last segment's; the curve is not
    // closed: nothing joins it to the start.
    EXPECT_EQ(At(x + 219, y + 2), c.last);
    EXPECT_EQ(At(x + 220, y + 1), 0);
    EXPECT_EQ(At(x + 219, y + 1), 0);
    EXPECT_EQ(Histogram()[1], 0);
    const Extent e = Drawn();
    EXPECT_EQ(e.x1, x - 220);
    EXPECT_EQ(e.x2, x + 220);
    EXPECT_EQ(e.y1, y - 220);
    EXPECT_EQ(e.y2, y + 220);
    Restart();
  }
}

// The first look the program takes at the host comes inside the first pass: F10 there leaves
// before the picture is done, without a wait.
TEST_F(RoseTest, FTenWhileTheRoseIsDrawnLeavesAtOnce) {
  constexpr int kRosePixels = 640 * 480 - kFinishedCounts[0];
  int drawn_at_press = -1;
  watched->Watch([&](std::vector<platform::HostEvent>& events) {
    if (drawn_at_press >= 0) return;
    drawn_at_press = 640 * 480 - Histogram()[0];
    events.push_back(kzo_test::KeyDown({0, platform::scan::kF10}));
  });
  RunResult r = RunShow();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
  // Pressed with part of the first pass on the screen: the drawing itself heeds the key.
  EXPECT_GT(drawn_at_press, 0);
  EXPECT_LT(drawn_at_press, kRosePixels / 3);
  EXPECT_TRUE(kzo_test::ScreenBlank(*machine));
  EXPECT_EQ(hb->now(), 0);
}

}  // namespace
