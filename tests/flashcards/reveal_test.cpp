#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/flashcards/flash_fixture.h"

namespace {

using flash_test::Lines;
using platform::Frame;
using platform::RunResult;

constexpr int kBlue = 1, kLightBlue = 9, kWhite = 15;

// Text the wipe leaves in the card box: from `row`, `col`, the first `rows_kept` pixel rows of
// each cell as printed, the rest overdrawn in blue by the lines that passed after it.
struct Printed {
  int row, col;
  std::string text;
  int rows_kept;
};

// The card HOLA / HELLO, asked on side 1 and answered (right or wrong).
class RevealTest : public flash_test::FlashMachine {
 public:
  RevealTest() { dir.Write("CARDS.FCD", Lines({"Spanish,English", "HOLA,HELLO", "*END,*END"})); }

  // To the card, answered with `answer`.
  void AnswerTheCard(const std::string& answer) {
    Choose('3');
    Answer("FILE ? ", "cards");
    Answer("2 = English) ? ", "1");
    Answer("YOUR ANSWER ? ", answer);
  }

  // The attribute a pixel of the card box (100,100)-(540,406) has once the wipe is over.
  static int AfterTheWipe(int x, int y, const std::vector<Printed>& printed) {
    if (y > 380) return kLightBlue;  // the answer row's cover
    for (const Printed& p : printed) {
      const int col = x / 8 + 1, row = y / 16 + 1;
      if (row != p.row || col < p.col || col >= p.col + static_cast<int>(p.text.size())) continue;
      const int glyph_row = y % 16;
      if (glyph_row >= p.rows_kept) return kBlue;
      const unsigned char c = static_cast<unsigned char>(p.text[col - p.col]);
      return flash_test::GlyphBit(c, x % 8, glyph_row) ? kWhite : 0;
    }
    return kBlue;
  }

  // A frame of the wipe under way: the top-left inner corner of the box is light blue from
  // step 0 until step 280 draws it blue again.
  bool WipeUnderWay() const { return machine->screen().frame().At(120, 100) == kLightBlue; }
  // After a right answer: the answer side's title stands in the box.
  bool WipeOver() const { return Shows("CONGRATULATIONS") && Cells(8, 15, 7) == "English"; }
};

TEST_F(RevealTest, TheBoxIsBlueAgainWithRuleQuestionAnswerAndTheAnswerSidesTitle) {
  AnswerTheCard("hello");
  std::vector<int> wrong;
  script().When([this] { return WipeOver(); }).Call([&] {
    const Frame& f = machine->screen().frame();
    const std::vector<Printed> printed = {{8, 15, "English", 16},
                                          {23, 59, "Card   1", 16},
                                          // Rows 253 to 255 are passed at steps 153 to 155.
                                          {16, 31, "===================", 13},
                                          {14, 38, "HOLA", 16},
                                          // Row 287 is passed at step 187.
                                          {18, 38, "HELLO", 15}};
    for (int y = 100; y <= 406; ++y)
      for (int x = 100; x <= 540; ++x)
        if (f.At(x, y) != AfterTheWipe(x, y, printed)) wrong.push_back(1000 * x + y);
  });
  PressF10();
  RunFlash();
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " pixels, the first at x " << wrong[0] / 1000
                             << " y " << wrong[0] % 1000;
}

TEST_F(RevealTest, AfterStep132TheLightBlueLeavesABandOfRows233To247) {
  // The frame at the wipe's widest light blue, as seen at every poll.
  int widest = 0;
  std::vector<int> column;
  WatchPolls([&](std::vector<platform::HostEvent>&) {
    const Frame& f = machine->screen().frame();
    int light = 0;
    for (int y = 100; y <= 380; ++y) light += f.At(120, y) == kLightBlue;
    if (light <= widest) return;
    widest = light;
    column.clear();
    for (int y = 100; y <= 380; ++y) column.push_back(f.At(120, y));
  });
  AnswerTheCard("hello");
  script().When([this] { return WipeOver(); });
  PressF10();
  RunFlash();
  ASSERT_EQ(column.size(), 281u);
  for (int y = 100; y <= 380; ++y)
    EXPECT_EQ(column[y - 100], y >= 233 && y <= 247 ? kBlue : kLightBlue) << "y " << y;
}

TEST_F(RevealTest, AKeyTypedDuringTheWipeEndsTheWaitAfterAWrongAnswer) {
  bool typed = false;
  WatchPolls([&](std::vector<platform::HostEvent>& events) {
    if (typed || !WipeUnderWay()) return;
    typed = true;
    platform::HostEvent key;
    key.kind = platform::HostEvent::Kind::kKeyDown;
    key.key.code = 'k';
    events.push_back(key);
  });
  AnswerTheCard("adios");
  // No key is scripted between the answer and the closing screen.
  double closing_s = -1;
  script().When([this] { return Asks("PRESS ANY KEY TO CONTINUE"); }).Call([&] {
    closing_s = hb->now();
  });
  PressF10();
  script().Key('x');
  RunResult r = RunFlash();
  EXPECT_TRUE(typed);
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_GT(closing_s, 0) << "the closing screen";
}

TEST_F(RevealTest, RunsAtDrawingSpeed) {
  double begun_s = -1, ended_s = -1;
  std::chrono::steady_clock::time_point begun, ended;
  WatchPolls([&](std::vector<platform::HostEvent>&) {
    if (begun_s < 0 && WipeUnderWay()) {
      begun_s = hb->now();
      begun = std::chrono::steady_clock::now();
    } else if (begun_s >= 0 && ended_s < 0 && !WipeUnderWay()) {
      ended_s = hb->now();
      ended = std::chrono::steady_clock::now();
    }
  });
  AnswerTheCard("hello");
  script().When([this] { return WipeOver(); });
  PressF10();
  RunFlash();
  ASSERT_GE(ended_s, 0);
  const double wall_ms = std::chrono::duration<double, std::milli>(ended - begun).count();
  std::printf("the wipe took %.2f ms of virtual time, %.2f ms of wall time\n",
              1000 * (ended_s - begun_s), wall_ms);
  // 281 steps of two lines and a pause of 0 each.
  EXPECT_LT(ended_s - begun_s, 0.05);
}

}  // namespace
