/*
 * Runs the menu's box and beep routines on a headless machine and then looks at what they left:
 * the text cells, the sounds queued and the clock. A run's outcome tells a finished routine from
 * one that stopped the program. Sound is judged by the start times and lengths the backend
 * recorded, so background play shows as notes that reach far beyond the program's own clock.
 */
#include <gtest/gtest.h>

#include "menu/kzo_menu.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::HeadlessBackend;
using platform::Machine;
using platform::RunResult;
using platform::SoundItem;

// The width counts the cells between the two border characters, so the result is two longer.
std::string Line(char left, char fill, char right, int inner) {
  return left + std::string(static_cast<size_t>(inner), fill) + right;
}

class DialogBoxTest : public ::testing::Test {
 protected:
  // The backend has to be declared before the machine, which is built on it: members are
  // constructed in this order and destroyed in reverse.
  HeadlessBackend hb;
  Machine machine{hb};

  // Sets the screen mode before the body runs. A stop or an error inside the body comes back in
  // the result, and the screen can still be read afterwards.
  RunResult RunOnScreen(const std::function<void(Machine&)>& body) {
    return machine.Run([&](Machine& m) {
      m.screen().SetMode();
      body(m);
    });
  }
  std::string Cells(int row, int col, int count) const {
    return machine.text().ReadBack(row, col, count);
  }
};

TEST_F(DialogBoxTest, TheBoxesEndAsDoubleLinesWithATitleRowAndWhiteInForce) {
  struct Case {
    int16_t half_width;
    int left, right;
  };
  // The right edge is column 39 + half width + 1, so 64 and 75. The left edge is 39 - 24 = 15 for
  // the even half width and 39 - 35 + 1 = 5 for the odd one.
  for (const Case& c : {Case{24, 15, 64}, Case{35, 5, 75}}) {
    RunResult r = RunOnScreen([&](Machine& m) {
      m.text().Locate(18, 1);
      // Fills the box's middle row, so that the cells just outside its borders show whether the
      // box stayed within them.
      m.text().Print(std::string(80, 'x'));
      ZoomBox(m, 18, 39, 2, c.half_width);
    });
    ASSERT_EQ(r.outcome, RunResult::Outcome::kEnded) << r.message;
    int inner = c.right - c.left - 1;
    int width = inner + 2;
    EXPECT_EQ(Cells(13, c.left, width), std::string(width, ' '));
    // The border bytes are the double-line characters of code page 437. The title row lies between
    // the top line and the divider on row 16.
    EXPECT_EQ(Cells(14, c.left, width), Line('\xC9', '\xCD', '\xBB', inner));
    EXPECT_EQ(Cells(15, c.left, width), Line('\xBA', ' ', '\xBA', inner));
    EXPECT_EQ(Cells(16, c.left, width), Line('\xCC', '\xCD', '\xB9', inner));
    for (int row = 17; row <= 19; ++row)
      EXPECT_EQ(Cells(row, c.left, width), Line('\xBA', ' ', '\xBA', inner)) << row;
    EXPECT_EQ(Cells(20, c.left, width), Line('\xC8', '\xCD', '\xBC', inner));
    EXPECT_EQ(Cells(21, c.left, width), std::string(width, ' '));
    // Outside the box the row keeps what was there.
    EXPECT_EQ(Cells(18, c.left - 1, 1), "x");
    EXPECT_EQ(Cells(18, c.right + 1, 1), "x");
    EXPECT_EQ(machine.text().colour(), 15);
  }
}

TEST_F(DialogBoxTest, TheBoxPlaysTwentyEightRisingNotesInTheBackground) {
  RunResult r = RunOnScreen([&](Machine& m) {
    ZoomBox(m, 18, 39, 2, 24);
    EXPECT_TRUE(m.speaker().background());
  });
  ASSERT_EQ(r.outcome, RunResult::Outcome::kEnded) << r.message;
  std::vector<SoundItem> notes;
  for (const SoundItem& s : hb.sounds())
    if (s.kind == SoundItem::Kind::kNote) notes.push_back(s);
  ASSERT_EQ(notes.size(), 28u);
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_TRUE(notes[i].background) << i;
    if (i > 0) {
      EXPECT_GT(notes[i].freq_hz, notes[i - 1].freq_hz) << i;
    }
  }
  // 1/32 notes at tempo 190, the program going on at once.
  EXPECT_NEAR(notes.back().start_s + notes.back().sound_s + notes.back().silent_s,
              28 * 60.0 / 190 / 8, 0.01);
  // A quarter note at tempo 190 lasts 60 / 190 = 0.316 s and a 1/32 note an eighth of that, so 28
  // notes play for about 1.1 s. The program has gone on long before they end.
  EXPECT_LT(hb.now(), 0.1);
}

TEST_F(DialogBoxTest, ABoxBeyondItsLimitsStopsTheProgramBeforeAnythingIsDrawnOrPlayed) {
  struct Case {
    int16_t row, col, half_height, half_width;
  };
  // Two boxes go too far sideways and two too far up or down. With the layout of the first test,
  // row 5 would need a blank row 0, and row 29 a bottom line on row 31.
  for (const Case& c :
       {Case{18, 39, 2, 38}, Case{18, 42, 2, 37}, Case{5, 39, 2, 24}, Case{29, 39, 2, 24}}) {
    RunResult r =
        RunOnScreen([&](Machine& m) { ZoomBox(m, c.row, c.col, c.half_height, c.half_width); });
    EXPECT_EQ(r.outcome, RunResult::Outcome::kStopped);
    EXPECT_TRUE(hb.sounds().empty());
    for (int row = 10; row <= 30; ++row)
      EXPECT_EQ(Cells(row, 1, 80), std::string(80, ' ')) << "row " << row;
  }
}

TEST_F(DialogBoxTest, ErrorBeepQueuesAShortHighToneAndLetsTheProgramGoOn) {
  RunResult r = RunOnScreen([&](Machine& m) {
    // With "N" the call does nothing at all: no tone, and the speaker is not even switched to
    // background play.
    ErrorBeep(m, "N", 2500, 1);
    EXPECT_FALSE(m.speaker().background());
    EXPECT_TRUE(hb.sounds().empty());
    ErrorBeep(m, "Y", 2500, 1);
    ErrorBeep(m, "Y", 2500, 1);
    EXPECT_TRUE(m.speaker().background());
  });
  ASSERT_EQ(r.outcome, RunResult::Outcome::kEnded) << r.message;
  ASSERT_EQ(hb.sounds().size(), 2u);
  for (const SoundItem& tone : hb.sounds()) {
    EXPECT_EQ(tone.kind, SoundItem::Kind::kTone);
    EXPECT_EQ(tone.freq_hz, 2500);
    EXPECT_NEAR(tone.sound_s, 1 / 18.2, 0.001);
    EXPECT_TRUE(tone.background);
  }
  // The second tone waits for the first and starts where it ends, one clock tick of 1 / 18.2 s =
  // 0.055 s later, while the program waits for neither.
  EXPECT_NEAR(hb.sounds()[1].start_s, hb.sounds()[0].start_s + hb.sounds()[0].sound_s, 0.001);
  EXPECT_LT(hb.now(), 0.01);
}

}  // namespace
