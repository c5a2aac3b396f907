#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/format.h"
#include "tests/shows/xmas_machine.h"
#include "tests/support/watched_backend.h"

namespace {

using xmas_test::SeenStep;

class XmasDrawsTest : public xmas_test::XmasMachine {
 protected:
  // The lowest sky row of a column above the banner.
  static int LowestSky(const platform::Frame& frame, int x) {
    int lowest = -1;
    for (int y = 0; y < 400; ++y)
      if (frame.At(x, y) == 9) lowest = y;
    return lowest;
  }
};

// The generator is never seeded, so its draws are known: the horizon's walk takes the first,
// the trunk's bottom edge the next, and then each step's snowflake its x and then its y.
TEST_F(XmasDrawsTest, TheHorizonTheTrunkEdgeAndTheSnowTakeTheDrawsInTurn) {
  platform::Random random;
  const std::vector<int> horizon = xmas_test::WalkRows(random, 345, 0, 639);
  const std::vector<int> edge = xmas_test::WalkRows(random, 360, 300, 340);
  constexpr int kSteps = 60;
  struct Stroke {
    int x, y;
  };
  std::vector<Stroke> strokes;
  for (int i = 0; i < kSteps; ++i) {
    const int x = static_cast<int>(platform::RoundHalfEven(random.Next() * 635 + 4));
    strokes.push_back({x, static_cast<int>(platform::RoundHalfEven(random.Next() * 350))});
  }

  script().When([this] { return ScenesDrawn(); }).Call([&] {
    // The horizon line is three pixels thick about the walk's row, the sky right above it;
    // the trunk covers it in the columns of its sides.
    for (int x = 0; x < 640; ++x) {
      if (x >= 302 && x <= 338) continue;
      const int row = horizon[x];
      EXPECT_EQ(LowestSky(frame(), x), row + 1) << "column " << x;
      EXPECT_EQ(At(x, row - 1), 9) << "column " << x;
      EXPECT_EQ(At(x, row + 2), 15) << "column " << x;
    }
    // The bottom edge: three black pixels about its row, ground right below them.
    for (int x = 300; x <= 340; ++x) {
      const int row = edge[x - 300];
      for (int y = row - 1; y <= row + 1; ++y)
        EXPECT_EQ(At(x, y), 1) << "(" << x << "," << y << ")";
      EXPECT_EQ(At(x, row + 2), 15) << "column " << x;
    }
  });
  FollowSteps(kSteps);
  script().Extended(platform::scan::kF10);
  RunShow();

  ASSERT_EQ(steps.size(), size_t{kSteps});
  int seen = 0;
  for (int n = 0; n < kSteps; ++n) {
    const SeenStep& s = steps[n];
    const Stroke& k = strokes[n];
    if (!s.changed.empty()) ++seen;
    // Only pixels of the stroke from (x, y) to (x - 3, y + 5) change; its ends are those two.
    for (const xmas_test::Pixel& p : s.changed) {
      EXPECT_TRUE(p.x <= k.x && p.x >= k.x - 3 && p.y >= k.y && p.y <= k.y + 5)
          << "step " << n + 1 << ": (" << p.x << "," << p.y << ") off the stroke at (" << k.x << ","
          << k.y << ")";
      if (p.y == k.y) {
        EXPECT_EQ(p.x, k.x) << "step " << n + 1;
      }
      if (p.y == k.y + 5) {
        EXPECT_EQ(p.x, k.x - 3) << "step " << n + 1;
      }
    }
  }
  EXPECT_GT(seen, kSteps / 2);  // most strokes fall on sky or tree, where they show
}

// The first look at the host after the sky's fill began sees the fill whole; a key that went
// down meanwhile leaves there, and nothing more is drawn but the menu's cleared screen.
TEST_F(XmasDrawsTest, FTenWhileTheSkyIsFilledLeavesOnceTheFillIsWhole) {
  auto backend = std::make_unique<kzo_test::WatchedBackend>();
  kzo_test::WatchedBackend& watched = *backend;
  StartOn(std::move(backend));
  platform::Frame at_key;
  bool pressed = false;
  watched.Watch([&](std::vector<platform::HostEvent>& out) {
    if (pressed || frame().At(320, 325) != 9) return;
    pressed = true;
    out.push_back(kzo_test::KeyDown({0, platform::scan::kF10}));
    at_key = frame();
  });
  const platform::RunResult r = RunShow();
  EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kStarted);
  ASSERT_TRUE(pressed);
  // Away from the trunk every column is sky (or tree) from the top down to its horizon line.
  for (int x = 0; x < 640; ++x) {
    if (x >= 296 && x <= 344) continue;
    const int lowest = LowestSky(at_key, x);
    EXPECT_GT(lowest, 321) << "column " << x;
    int ground = 0;
    for (int y = 0; y <= lowest; ++y) ground += at_key.At(x, y) == 15;
    EXPECT_EQ(ground, 0) << "column " << x;
  }
  EXPECT_EQ(frame().version(), at_key.version() + 1);  // the clear on the way to the menu
  EXPECT_TRUE(hb->sounds().empty());
  EXPECT_EQ(hb->now(), 0);
}

}  // namespace
