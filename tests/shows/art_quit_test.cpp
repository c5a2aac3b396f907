#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/shows/art_machine.h"

namespace {

using art_test::kPhaseTime_s;
using art_test::ResetColours;
using platform::Frame;
using platform::RunResult;

class ArtQuitTest : public art_test::ArtMachine {
 protected:
  void ExpectBackToTheMenu(const RunResult& r) {
    EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
    EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
    EXPECT_TRUE(kzo_test::ScreenBlank(*machine));
  }
  // F10 at `t_s`; the frame just before it.
  RunResult PressAt(double t_s, Frame& before) {
    FrameAt(t_s, before);
    script().Extended(platform::scan::kF10);
    return RunShow();
  }
};

TEST_F(ArtQuitTest, FTenInThePauseAfterTheQuiltLeavesAtOnceThePaletteAsItWas) {
  Frame before;
  RunResult r = PressAt(kPhaseTime_s[1], before);
  ExpectBackToTheMenu(r);
  EXPECT_NEAR(hb->now(), kPhaseTime_s[1], 0.002);
  EXPECT_EQ(machine->screen().frame().palette(), ResetColours());
}

TEST_F(ArtQuitTest, FTenInAPauseOfAColourCycleLeavesItsColoursAsTheyWere) {
  Frame before;
  RunResult r = PressAt(kPhaseTime_s[2], before);
  ExpectBackToTheMenu(r);
  EXPECT_NEAR(hb->now(), kPhaseTime_s[2], 0.002);
  EXPECT_EQ(machine->screen().frame().palette(), before.palette());
  EXPECT_NE(before.palette(), ResetColours());
}

// The key goes down while the quilt is drawn: the program leaves within the step it came in,
// so the fill under way is whole, and no tile is drawn after it.
TEST_F(ArtQuitTest, FTenWhileTheQuiltIsDrawnLeavesThereAFillThatHadBegunFinished) {
  Frame before;
  watched->Watch([this, &before, done = false](std::vector<platform::HostEvent>& out) mutable {
    if (done || machine->screen().frame().version() < 1500) return;
    done = true;
    out.push_back(kzo_test::KeyDown({0, platform::scan::kF10}));
    before = machine->screen().frame();
  });
  RunResult r = RunShow();
  ExpectBackToTheMenu(r);
  // No wait: only the moments its clock readings took.
  EXPECT_LT(hb->now(), 0.001);
  // Nothing was drawn after the key: the one change since is the clear of the way back.
  EXPECT_EQ(machine->screen().frame().version(), before.version() + 1);
  // Part of the quilt is there, each half of a tile one colour.
  const int drawn = art_test::kWidth * art_test::kHeight - art_test::CountAttr(before, 0);
  EXPECT_GT(drawn, 10000);
  EXPECT_LT(drawn, art_test::kWidth * art_test::kHeight / 2);
  for (int cy = 8; cy <= 232; cy += 16)
    for (int cx = 8; cx <= 312; cx += 16) {
      const art_test::Halves h = art_test::TileHalves(before, cx, cy);
      EXPECT_EQ(h.upper.size(), 1u) << "tile at (" << cx << ", " << cy << ")";
      EXPECT_EQ(h.lower.size(), 1u) << "tile at (" << cx << ", " << cy << ")";
    }
}

}  // namespace
