// The chime behind its switch: the quarter-hour note, the hour tune with its strikes, the
// hold it puts on the clock at twelve, midnight, and silence as delivered.
#include <vector>

#include "tests/clocks/digital_test_support.h"

namespace {

using namespace digital_test;
using platform::SoundItem;

constexpr double kA = 220, kF = 174.61, kG = 196, kC = 130.81;

struct Heard {
  double freq_hz;  // 0: a rest
  double sound_s, silent_s;
};

Heard Quarter(double freq_hz) {
  return {freq_hz, 0.4375, 0.0625};
}
Heard Rest(double length_s) {
  return {0, 0, length_s};
}

// The hour tune with `strikes` strikes.
std::vector<Heard> HourTune(int strikes) {
  std::vector<Heard> tune = {Quarter(kA), Quarter(kF), Quarter(kG), {kC, 0.65625, 0.09375},
                             Rest(0.25),  Quarter(kC), Quarter(kG), Quarter(kA),
                             Quarter(kF), Rest(2),     Rest(2)};
  for (int i = 0; i < strikes; ++i) {
    tune.push_back(Quarter(kG));
    tune.push_back(Rest(2));
  }
  return tune;
}

class ChimeTest : public DigitalClockTest {
 protected:
  ChimeTest() { RunFrom(ChimingClock); }

  // The sounds heard, one after the other with no gap, each in the background, from start_s.
  void ExpectTune(const std::vector<Heard>& want, double start_s) {
    const std::vector<SoundItem>& got = Sounds();
    ASSERT_EQ(got.size(), want.size());
    double at_s = start_s;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].kind, want[i].freq_hz == 0 ? SoundItem::Kind::kRest : SoundItem::Kind::kNote)
          << i;
      EXPECT_NEAR(got[i].freq_hz, want[i].freq_hz, 0.01) << i;
      EXPECT_DOUBLE_EQ(got[i].sound_s, want[i].sound_s) << i;
      EXPECT_DOUBLE_EQ(got[i].silent_s, want[i].silent_s) << i;
      EXPECT_TRUE(got[i].background) << i;
      EXPECT_NEAR(got[i].start_s, at_s, 0.01) << i;
      at_s = got[i].start_s + want[i].sound_s + want[i].silent_s;
    }
  }
};

TEST_F(ChimeTest, AtTheQuartersOneGAndNothingBetween) {
  StartAt(Hms(12, 14, 0));  // the first pass, at 12:14, plays nothing
  LeaveAt(32 * 60);
  const std::vector<SoundItem>& got = Sounds();
  ASSERT_EQ(got.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // 12:15:00 reads from 12:14:59.5 on.
    EXPECT_NEAR(got[i].start_s, 59.5 + 15 * 60 * i, 0.01) << i;
    EXPECT_NEAR(got[i].freq_hz, kG, 0.01);
    EXPECT_DOUBLE_EQ(got[i].sound_s, 0.4375);
    EXPECT_DOUBLE_EQ(got[i].silent_s, 0.0625);
    EXPECT_TRUE(got[i].background);
  }
}

TEST_F(ChimeTest, AtTwelveTheHourTuneAndTwelveStrikes) {
  StartAt(Hms(11, 59, 59));
  LeaveAt(2);
  ExpectTune(HourTune(12), 0.5);
  const std::vector<SoundItem>& got = Sounds();
  EXPECT_EQ(got.size(), 35u);
  EXPECT_NEAR(got.back().start_s + got.back().silent_s - got.front().start_s, 38.5, 1e-9);
}

TEST_F(ChimeTest, AtOneOClockOneStrike) {
  StartAt(Hms(12, 59, 59));
  LeaveAt(2);
  ExpectTune(HourTune(1), 0.5);
}

TEST_F(ChimeTest, TheHourTuneHoldsTheDigitsUntilItFits) {
  StartAt(Hms(11, 59, 59));
  script().At(0.25).Call([&] {
    for (int d = 1; d <= 4; ++d) Mark(d);
  });
  // 12:00:00 from 0.5 s on: the small text at once, the 35 items fill the 32 places of the
  // queue and the digits wait until the last two fit, a second later.
  script().At(1.4).Call([&] {
    EXPECT_EQ(SmallText(), "12:00:00");
    for (int d = 2; d <= 4; ++d) EXPECT_TRUE(Marked(d)) << d;
  });
  script().At(1.6).Call([&] {
    EXPECT_EQ(SmallText(), "12:00:01");
    EXPECT_TRUE(Marked(1));
    for (int d = 2; d <= 4; ++d) EXPECT_FALSE(Marked(d)) << d;
    ExpectCells("?200");
  });
  LeaveAt(2);
}

TEST_F(ChimeTest, FTenDuringTheHoldLeavesOnceTheTuneIsQueued) {
  StartAt(Hms(11, 59, 59));
  script().At(0.7).Extended(platform::scan::kF10);
  EXPECT_EQ(Run().outcome, platform::RunResult::Outcome::kStarted);
  // The hold began at 0.5 s; F10 waits until the last items of the tune fit, a second later.
  EXPECT_NEAR(hb->now(), 1.5, 0.01);
  EXPECT_EQ(Sounds().size(), 35u);
}

TEST_F(ChimeTest, AStartAtTheFullHourChimesAtOnceWithTheColonDark) {
  StartAt(Hms(12, 0, 0));
  // The first BlinkColon darkens the colon; the cells come after the hold.
  script().At(0.5).Call([&] {
    EXPECT_EQ(SmallText(), "12:00:00");
    EXPECT_EQ(Colon(), "dark");
    EXPECT_EQ(CountColour(kLit), 0);
  });
  script().At(1.2).Call([&] {
    EXPECT_EQ(SmallText(), "12:00:01");
    EXPECT_EQ(Colon(), "lit");
    ExpectCells("1200");
  });
  LeaveAt(1.3);
  ExpectTune(HourTune(12), 0);
}

TEST_F(ChimeTest, AStartAtAQuarterChimesAtOnce) {
  StartAt(Hms(12, 15, 0));
  LeaveAt(1);
  ExpectTune({Quarter(kG)}, 0);
}

TEST_F(ChimeTest, MidnightChimesInTheDaysLastHalfSecondOnly) {
  StartAt(Hms(23, 59, 59));
  // 24:00:00 from 0.5 s on chimes; its hold of a second runs past the half second of
  // 00:00:00, which would show the same digits anyway.
  script().At(1.7).Call([&] { EXPECT_EQ(SmallText(), "12:00:01"); });
  LeaveAt(3);
  ExpectTune(HourTune(12), 0.5);
}

TEST_F(DigitalClockTest, AsDeliveredTheClockIsSilent) {
  StartAt(Hms(11, 59, 50));
  constexpr double kTo_s = Hms(13, 0, 10) - Hms(11, 59, 50);
  script().At(kTo_s + 0.25).Call([&] { EXPECT_EQ(SmallText(), " 1:00:10"); });
  LeaveAt(kTo_s + 0.3);
  EXPECT_TRUE(Sounds().empty());
}

}  // namespace
