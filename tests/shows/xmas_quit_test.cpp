#include <gtest/gtest.h>

#include <filesystem>

#include "tests/shows/xmas_machine.h"

namespace {

using platform::RunResult;

class XmasQuitTest : public xmas_test::XmasMachine {
 protected:
  void ExpectBackToTheMenu(const RunResult& r) {
    EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
    EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
    EXPECT_TRUE(kzo_test::ScreenBlank(*machine));
  }
};

TEST_F(XmasQuitTest, FTenDuringTheWaitOfAStepLeavesAtOnce) {
  double pressed_s = -1;
  FollowSteps(3);
  script().After(0.1).Call([&] { pressed_s = hb->now(); }).Extended(platform::scan::kF10);
  RunResult r = RunShow();
  ExpectBackToTheMenu(r);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_NEAR(hb->now(), pressed_s, 0.005);
  EXPECT_LT(hb->now(), steps[2].t_s + xmas_test::kStep_s);
}

// The key goes down at the first look the program takes at the host, inside the horizon's
// walk: the program leaves before the scene is done, in no time.
TEST_F(XmasQuitTest, FTenWhileTheSceneIsDrawnLeavesBeforeItIsDone) {
  script().Extended(platform::scan::kF10);
  RunResult r = RunShow();
  ExpectBackToTheMenu(r);
  EXPECT_TRUE(hb->sounds().empty());
  EXPECT_EQ(hb->now(), 0);
}

}  // namespace
