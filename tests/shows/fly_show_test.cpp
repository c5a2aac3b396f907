// The show's road through its six pictures: holds, scrolls, keys and F10, in virtual time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shows/fly_pictures.h"
#include "tests/shows/fly_show_support.h"

namespace {

using fly_test::FlyShow;
using platform::Machine;
using platform::RunResult;

// Without keys: 8 s, 5 + 2, 5 + 2, the tune (9 + 9 1/6 + 4 + 4) and 1, 5, 8.
constexpr double kTune_s = 9 + 9 + 1.0 / 6 + 4 + 4;
// Picture 4 begins at 22 s, so with the tune of 26 1/6 s and its hold of 1 s picture 5 begins at
// 49 1/6 s.
constexpr double kPicture5_s = 22 + kTune_s + 1;
constexpr int kAllPixels = platform::Frame::kWidth * platform::Frame::kHeight;

// Recording is set up before the show runs, so that picture 1 is caught at time 0. The watcher
// sits on the present backend: after a Restart() it would have to be set again.
class FlyTimeline : public FlyShow {
 protected:
  FlyTimeline() { RecordPictures(); }

  // Runs the show until F10 at `leave_s` and compares the pictures that began with `expected`.
  void ExpectBegun(double leave_s, const std::vector<Begun>& expected, double within_s = 0.001) {
    script().At(leave_s).Extended(platform::scan::kF10);
    RunResult r = RunShow();
    EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
    ASSERT_EQ(begun.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(begun[i].picture, expected[i].picture) << "change " << i;
      EXPECT_NEAR(begun[i].t_s, expected[i].t_s, within_s) << "picture " << expected[i].picture;
    }
  }
};

// Two more holds of 8 s follow picture 6's start 5 s after picture 5, 21 s in all, so the run
// reaches half a second into picture 2 of the second cycle.
TEST_F(FlyTimeline, WithoutKeysEachPictureIsHeldItsTimeAndTheShowStartsAgain) {
  ExpectBegun(kPicture5_s + 21.5, {{1, 0},
                                   {2, 8},
                                   {3, 15},
                                   {4, 22},
                                   {5, kPicture5_s},
                                   {6, kPicture5_s + 5},
                                   {1, kPicture5_s + 13},
                                   {2, kPicture5_s + 21}});
}

struct KeyCase {
  const char* name;
  platform::HostKey key;
};

class FlyHoldKeys : public FlyTimeline, public ::testing::WithParamInterface<KeyCase> {};

// Picture 1 would be held to 8 s; the key at 3 s brings picture 2, whose untouched 5 + 2 s put
// picture 3 at 10 s. KeyWhen acts only when the host's events are looked at, up to 50 ms apart in
// a wait, hence the tolerance of 0.06 s.
TEST_P(FlyHoldKeys, AKeyDuringAHoldEndsItAtOnce) {
  KeyWhen([this] { return hb->now() >= 3; }, GetParam().key);
  ExpectBegun(10.5, {{1, 0}, {2, 3}, {3, 10}}, 0.06);
}

INSTANTIATE_TEST_SUITE_P(Keys, FlyHoldKeys,
                         ::testing::Values(KeyCase{"Letter", fly_test::kLetterKey},
                                           KeyCase{"Extended", {0, platform::scan::kUp}},
                                           KeyCase{"WithoutCharacter", {-1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlyTimeline, AKeyWhileAPictureIsDrawnDoesNotShortenItsHold) {
  // The key goes down inside the snowfall, before the snowman's hold begins.
  int looks = 0;
  KeyWhen([&] { return Shown() == 5 && ++looks == 20; }, fly_test::kLetterKey);
  ExpectBegun(kPicture5_s + 6,
              {{1, 0}, {2, 8}, {3, 15}, {4, 22}, {5, kPicture5_s}, {6, kPicture5_s + 5}});
  // KeyWhen stops asking its condition once the key has gone down, so exactly 20 proves that it
  // was pressed while picture 5 was on the screen.
  EXPECT_EQ(looks, 20);
}

// Picture 2 begins at 8 s and its hold ends at 13 s, so 13.5 s lies in the two-second wait of the
// scroll. Picture 3 then begins at once and keeps its full 5 + 2 s, up to 20.5 s.
TEST_F(FlyTimeline, AKeyInTheScrollWaitEndsOnlyTheWait) {
  script().At(13.5).Key('x');
  ExpectBegun(21, {{1, 0}, {2, 8}, {3, 13.5}, {4, 20.5}}, 0.01);
}

TEST_F(FlyShow, AfterTheScrollOnlyTheBackgroundIsLeft) {
  script().At(0.5).Key('x');
  RunResult r = kzo_test::Run(*machine, [](Machine& m) {
    m.screen().SetMode();
    fly::BalloonPicture(m);
    fly::ScrollAway(m);
  });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
  EXPECT_NEAR(hb->now(), 0.5, 0.01) << "the key ends the wait";
  EXPECT_EQ(kzo_test::CountAttr(frame(), 0), kAllPixels);
  // Scrolling empties the pixels but leaves the palette, so Shown() still reports picture 3 on the
  // empty screen.
  EXPECT_EQ(frame().palette()[0], PaletteColour(0, 0, 37));
}

TEST_F(FlyShow, TheScrollWaitsTwoSecondsAtRowThirtyThenMovesThePictureUp) {
  RunResult r = kzo_test::Run(*machine, [](Machine& m) {
    m.screen().SetMode();
    m.screen().FilledBox(0, 470, 639, 479, 14);  // the bottom ten pixel rows
    fly::ScrollAway(m);
  });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
  EXPECT_NEAR(hb->now(), 2, 0.01);
  EXPECT_EQ(kzo_test::CountAttr(frame(), 0), kAllPixels);
  EXPECT_EQ(machine->text().Row(), platform::Text::kRows);
  EXPECT_EQ(machine->text().Column(), 1);
}

TEST_F(FlyTimeline, AHeldKeyRunsTheShowAtDrawingSpeed) {
  HoldKey(0.5, 40, 1.0 / 30);
  script().At(40).Extended(platform::scan::kF10);
  RunResult r = RunShow();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  ASSERT_GE(begun.size(), 7u);
  // Each hold and each scroll wait ends at the next repeat (seen within the 50 ms a wait
  // sleeps); only the tune takes its time.
  const double most_s[] = {0, 0.55, 0.1, 0.1, kTune_s + 0.05, 0.05, 0.05};
  // Entry i bounds the time from change i - 1 to change i. Pictures 2 and 3 have a hold and a
  // scroll wait, 2 x 0.05 = 0.1 s; picture 1 first waits 0.5 s for the key.
  for (size_t i = 1; i < 7; ++i)
    EXPECT_LE(begun[i].t_s - begun[i - 1].t_s, most_s[i] + 0.01) << "picture " << begun[i].picture;
  EXPECT_EQ(begun[6].picture, 1) << "the next cycle";
}

struct HoldCase {
  double seconds, lasts_s;  // lasts_s < 0: only a key ends it
};

class FlyHoldRounding : public FlyShow, public ::testing::WithParamInterface<HoldCase> {};

// 0.4 and 0.5 round to 0 and so last until the key at 30 s, while 1.5 and 2.5 both give 2. The
// longest timed hold is 8 s, so the key can't be what ended one.
TEST_P(FlyHoldRounding, AHoldRoundsItsSecondsHalvesToEvenAndZeroWaitsForAKey) {
  constexpr double kKey_s = 30;
  script().At(kKey_s).Key('x');
  const double seconds = GetParam().seconds;
  RunResult r = machine->Run([seconds](Machine& m) { fly::HoldPicture(m, seconds); });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded) << r.message;
  const double lasts_s = GetParam().lasts_s;
  EXPECT_NEAR(hb->now(), lasts_s < 0 ? kKey_s : lasts_s, 0.01) << "a hold of " << seconds;
}

INSTANTIATE_TEST_SUITE_P(Seconds, FlyHoldRounding,
                         ::testing::Values(HoldCase{0.4, -1}, HoldCase{0.5, -1}, HoldCase{0.6, 1},
                                           HoldCase{1.5, 2}, HoldCase{2.5, 2}, HoldCase{4.6, 5},
                                           HoldCase{8, 8}));

TEST_F(FlyShow, KeysAreNeverReadTheBufferFillsAndTheRestAreDroppedSilently) {
  // The first four end the holds and the scroll waits on the way to the tune.
  script().At(1);
  for (int k = 0; k < 25; ++k) script().After(0.1).Key('a' + k);
  script().At(20).Extended(platform::scan::kF10);
  RunResult r = RunShow();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  // The 25 keys go down from 1.1 to 3.5 s, long before F10 at 20 s, so a show that read keys would
  // have had time to empty the buffer.
  EXPECT_EQ(machine->keyboard().buffered(), platform::Keyboard::kBufferSize);
  for (const platform::SoundItem& s : hb->sounds())
    EXPECT_NE(s.kind, platform::SoundItem::Kind::kBeep);
}

TEST_F(FlyShow, FTenDuringAHoldLeavesAtOnceForTheMenuOnACleanScreen) {
  script().At(11).Extended(platform::scan::kF10);
  RunResult r = RunShow();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
  EXPECT_NEAR(hb->now(), 11, 0.01);
  EXPECT_EQ(kzo_test::CountAttr(frame(), 0), kAllPixels);
}

TEST_F(FlyShow, FTenInTheScrollWaitLeavesAtOnce) {
  script().At(14).Extended(platform::scan::kF10);
  RunResult r = RunShow();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_NEAR(hb->now(), 14, 0.01);
}

// The tune begins at 22 s and its first phrase lasts 9 s, so F10 at 24 s is answered at 31 s.
TEST_F(FlyShow, FTenDuringTheTuneLeavesWhenThePhraseHasEnded) {
  script().At(24).Extended(platform::scan::kF10);
  RunResult r = RunShow();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_NEAR(hb->now(), 22 + 9, 0.01);
  EXPECT_EQ(hb->sounds().size(), 19u) << "the first phrase alone";
}

TEST_F(FlyShow, FTenDuringTheSnowfallLeavesWithAtMostOneMoreFlake) {
  int looks = 0;
  platform::Random at_key;
  KeyWhen([&] { return Shown() == 5 && ++looks == 50; }, fly_test::kF10Key,
          [&] { at_key = machine->random(); });
  RunResult r = RunShow();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  ASSERT_EQ(looks, 50);
  // Draws of the generator up to F10, and from F10 to the end; a flake takes two.
  auto draws_between = [](platform::Random from, platform::Random to) {
    // Both generators are copies, so looking ahead doesn't disturb the machine. The result is how
    // many values `from` gives before the one `to` would give next: 0 for equal states, 2 after
    // one flake. The limit of 8000 ends a search that finds no match.
    const double target = to.Next();
    int n = 0;
    while (from.Next() != target && n < 8000) ++n;
    return n;
  };
  const platform::Random at_end = machine->random();
  const int before = draws_between(platform::Random(), at_key);
  // A whole snowfall takes 3500 x 2 = 7000 draws, so a count strictly between 0 and 7000 puts F10
  // inside it.
  EXPECT_GT(before, 0);
  EXPECT_LT(before, 7000);
  EXPECT_LE(draws_between(at_key, at_end), 2);
}

}  // namespace
