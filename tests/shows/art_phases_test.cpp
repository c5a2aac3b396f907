#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "tests/shows/art_machine.h"

namespace {

using art_test::kChange_s;
using art_test::kCycleSpans;
using art_test::kPhasePause_s;
using art_test::kPhaseTime_s;
using art_test::kRound_s;
using art_test::ResetColours;
using art_test::Seen;
using platform::Frame;

class ArtPhaseTest : public art_test::ArtMachine {
 protected:
  // Whether the colours are those of a palette change: attribute 1-15 set to `ArtPalette` 1-14.
  static bool OneOfTheShowsColours(int32_t colour) {
    const auto& show = art_test::kShowColours;
    return std::find(show.begin() + 1, show.begin() + 15, colour) != show.begin() + 15;
  }
  // The attributes in which two palettes differ.
  static std::vector<int> Differ(const std::array<int32_t, 16>& a,
                                 const std::array<int32_t, 16>& b) {
    std::vector<int> attrs;
    for (int i = 0; i < 16; ++i)
      if (a[i] != b[i]) attrs.push_back(i);
    return attrs;
  }
  // Pixels that were drawn in `before` and are background in `after`.
  static int Cleared(const Frame& before, const Frame& after) {
    int n = 0;
    for (int y = 0; y < art_test::kHeight; ++y)
      for (int x = 0; x < art_test::kWidth; ++x) n += before.At(x, y) != 0 && after.At(x, y) == 0;
    return n;
  }
  static bool SamePixels(const Frame& a, const Frame& b) {
    return std::equal(a.pixels(), a.pixels() + art_test::kWidth * art_test::kHeight, b.pixels());
  }
};

// Each of the three colour cycles of a round: 250 changes five ticks (0.275 s) apart, each
// setting one attribute but 0 to one of the show's colours 1-14.
TEST_F(ArtPhaseTest, AColourCycleMakes250ChangesAFifthOfASecondApartNeverOfAttributeZero) {
  RecordChanges();
  FramesAt({kRound_s + 1.0});
  for (const art_test::Span& span : kCycleSpans) {
    SCOPED_TRACE(span.from_s);
    const std::vector<Seen> changes = SeenIn(span);
    ASSERT_EQ(changes.size(), 250u);
    // The first comes with the phase's palette reset: 17 entries set, then the change.
    EXPECT_EQ(changes[0].touches, 18u);
    EXPECT_LE(Differ(changes[0].palette, ResetColours()).size(), 1u);
    int sevens = 0;
    for (size_t i = 1; i < changes.size(); ++i) {
      const Seen& c = changes[i];
      EXPECT_EQ(c.touches, 1u) << "change " << i + 1;
      EXPECT_NEAR(c.t_s - changes[i - 1].t_s, kChange_s, 0.001) << "change " << i + 1;
      const std::vector<int> attrs = Differ(changes[i - 1].palette, c.palette);
      ASSERT_LE(attrs.size(), 1u) << "change " << i + 1;
      EXPECT_EQ(c.palette[0], 0) << "change " << i + 1;
      for (int attr : attrs) {
        EXPECT_TRUE(OneOfTheShowsColours(c.palette[attr])) << "change " << i + 1;
        sevens += attr == 7;
      }
    }
    // The tile lines' grey is recoloured too.
    EXPECT_GT(sevens, 0);
    // The whole cycle takes about 68.7 s.
    EXPECT_NEAR(changes.back().t_s - changes.front().t_s, 249 * kChange_s, 0.01);
  }
}

// The screen is cleared as phases 1, 3 and 5 begin, and only then; every phase begins with
// the show's colours and the grey lines; after each phase comes a 3-second pause.
TEST_F(ArtPhaseTest, TheDrawingPhasesClearTheScreenAndEveryPhaseStartsFromTheShowsColours) {
  RecordChanges();
  std::vector<double> times(kPhaseTime_s.begin() + 1, kPhaseTime_s.end());
  times.push_back(kRound_s + 1.0);
  const std::vector<Frame> f = FramesAt(times);  // phases 1-6, then 1 again
  ASSERT_EQ(f.size(), 7u);
  for (int i : {0, 2, 4, 6}) {
    EXPECT_EQ(f[i].palette(), ResetColours()) << "phase " << i % 6 + 1;
    kzo_test::SaveFrame(f[i], "phase" + std::to_string(i + 1));
  }
  for (int i : {1, 3, 5}) {
    EXPECT_TRUE(SamePixels(f[i - 1], f[i])) << "phase " << i + 1;
    EXPECT_GT(Differ(f[i].palette(), ResetColours()).size(), 5u) << "phase " << i + 1;
  }
  for (int i : {2, 4, 6}) EXPECT_GT(Cleared(f[i - 1], f[i]), 100) << "phase " << i % 6 + 1;
  // The dots leave the bottom rows as the clear left them.
  EXPECT_EQ(art_test::CountAttr(f[4], 0, 0, 448, 639, 479), 640 * 32);
  EXPECT_LT(art_test::CountAttr(f[3], 0, 0, 448, 639, 479), 640 * 32 / 4);

  // From a cycle's last change to the next drawing: that change's pause and the phase's.
  // From a drawing to the next cycle's first change: the phase's pause.
  for (size_t k = 0; k < kCycleSpans.size(); ++k) {
    const std::vector<Seen> changes = SeenIn(kCycleSpans[k]);
    ASSERT_FALSE(changes.empty());
    const double drawn_s =
        k == 0 ? 0 : SeenIn({kCycleSpans[k - 1].to_s, kCycleSpans[k].from_s}).back().t_s;
    EXPECT_NEAR(changes.front().t_s - drawn_s, kPhasePause_s, art_test::kTick_s + 0.001);
    const std::vector<Seen> next = SeenIn({kCycleSpans[k].to_s, kCycleSpans[k].to_s + 3});
    ASSERT_FALSE(next.empty()) << "cycle " << k + 1;
    EXPECT_NEAR(next.front().t_s - changes.back().t_s, kChange_s + kPhasePause_s, 0.002);
  }
  // A whole round takes about 224 s.
  EXPECT_NEAR(SeenIn({kCycleSpans[2].to_s, kRound_s + 1}).front().t_s, kRound_s, art_test::kTick_s);
  EXPECT_NEAR(kRound_s, 224.1, 0.05);
}

// The seed is the clock's reading: starts a second apart draw two quilts, starts within one
// tick of the clock the same one.
TEST_F(ArtPhaseTest, TwoStartsAtTwoTimesDrawTwoQuiltsAndTwoInOneTickTheSame) {
  auto quilt_from = [this](double start_s) {
    Restart(start_s);
    return FramesAt({kPhaseTime_s[1]})[0];
  };
  // Noon is 0.8 of a tick past the start of its tick, 0.044 s.
  const Frame noon = quilt_from(kNoon_s), later = quilt_from(kNoon_s + 1),
              same_tick = quilt_from(kNoon_s - 0.04);
  EXPECT_FALSE(SamePixels(noon, later));
  EXPECT_TRUE(SamePixels(noon, same_tick));
}

// A pause that would end after second 86399 waits for midnight and then its full time: the
// cycle goes on after midnight and still makes its 250 changes.
TEST_F(ArtPhaseTest, ACycleRunsOnAcrossMidnight) {
  constexpr double kBefore_s = 40;  // the cycle of phase 2 is under way at midnight
  Restart(86400 - kBefore_s);
  RecordChanges();
  FramesAt({kPhaseTime_s[3] + 3});
  const std::vector<Seen> changes = SeenIn({kPhaseTime_s[1], kPhaseTime_s[3] - 0.5});
  ASSERT_EQ(changes.size(), 250u);
  double longest_s = 0, at_s = 0;
  for (size_t i = 1; i < changes.size(); ++i) {
    const double gap_s = changes[i].t_s - changes[i - 1].t_s;
    if (gap_s > longest_s) longest_s = gap_s, at_s = changes[i].t_s;
  }
  // The pause that began in the last quarter second before 86399 ended a fifth of a second
  // past midnight.
  EXPECT_GT(longest_s, 1.2);
  EXPECT_LT(longest_s, 1.55);
  EXPECT_NEAR(at_s, kBefore_s + kChange_s, 0.06);
  EXPECT_NEAR(changes.back().t_s - changes.front().t_s, 248 * kChange_s + longest_s, 0.01);
}

}  // namespace
