/*
 * Plays scripted users against the menu on a headless machine and checks what it draws, which
 * pixels answer a click and how a run ends. A test writes its list file and queues its script
 * steps first; nothing moves until the machine runs, and then the steps are taken in the order
 * they were queued. Checks of a passing screen sit in Call steps, because the screen has moved on
 * by the time the run returns. A click on EXIT, a started program or a missing mouse driver brings
 * the run to its end.
 */
#include <gtest/gtest.h>

#include "tests/menu/menu_test_support.h"

namespace {

using menu_test::Item;
using menu_test::kExit;
using menu_test::ListFile;
using menu_test::MenuTest;
using menu_test::Numbered;
using menu_test::OverItem;
using platform::RunResult;

class MenuScreenTest : public MenuTest {};

TEST_F(MenuScreenTest, TitlesTwoColumnsOfItemsAndTheButtonBar) {
  dir.Write("KZOMENU.DAT", ListFile(Numbered(40)));
  script().When(MenuShown()).Call([&] {
    EXPECT_EQ(Cells(2, 29, 21), "Z A R V O N T I Q U E");
    EXPECT_EQ(Cells(3, 16, 52), "_____USE THE MOUSE TO SELECT THE DESIRED PROGRAM____");
    // Text cells count from 1 and are 8 by 16 pixels. The left column is filled first: item 1
    // stands on row 6 and item 20 on row 25, then item 21 starts again on row 6 at column 42.
    EXPECT_EQ(Cells(6, 6, 32), "  1 = Program 1                 ");
    EXPECT_EQ(Cells(25, 6, 32), " 20 = Program 20                ");
    EXPECT_EQ(Cells(6, 42, 32), " 21 = Program 21                ");
    EXPECT_EQ(Cells(25, 42, 32), " 40 = Program 40                ");
    // The dividers cross the label row between the labels.
    EXPECT_EQ(Cells(27, 11, 11), "    INSTALL");
    EXPECT_EQ(Cells(27, 26, 10), "    INSERT");
    EXPECT_EQ(Cells(27, 41, 10), "    DELETE");
    EXPECT_EQ(Cells(27, 56, 9), "     EXIT");
    EXPECT_EQ(Colour(2, 29), 14);
    EXPECT_EQ(Colour(6, 8), 15);
    EXPECT_EQ(Colour(27, 15), 14);
    const platform::Screen& screen = machine->screen();
    EXPECT_EQ(screen.frame().palette()[0], 0x300000);
    EXPECT_EQ(screen.Point(75, 420), 15);  // the box, colour 16 drawn as 15
    EXPECT_EQ(screen.Point(300, 438), 15);
    // x 195 lies between INSTALL, whose cells end at column 21 (x 167), and INSERT, whose cells
    // start at column 26 (x 200). x 435 parts DELETE from EXIT in the same way.
    EXPECT_EQ(screen.Point(195, 420), 14);  // a divider
    EXPECT_EQ(screen.Point(435, 437), 14);
  });
  script().Click(kExit.x, kExit.y);
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
}

TEST_F(MenuScreenTest, WithNoItemsOnlyTheTitlesAndTheButtonsShowAndAClickOffThemBeeps) {
  // No list file is written, so the place where item 1 would stand is empty and a click there has
  // to beep.
  auto [x, y] = OverItem(1);
  script().When(MenuShown()).Call([&] {
    for (int row = 4; row <= 25; ++row) EXPECT_EQ(Cells(row, 1, 80), std::string(80, ' ')) << row;
    EXPECT_EQ(Cells(2, 29, 21), "Z A R V O N T I Q U E");
  });
  script().Click(x, y);
  script().When([&] { return Beeps() == 1; }).After(0.5).Click(kExit.x, kExit.y);
  // The two steps are called directly instead of through KzoMenuMain. Nothing follows
  // DrawMenuScreen, so both the beep and the exit have to come from within it.
  platform::RunResult r = machine->Run([](platform::Machine& m) {
    MenuState state;
    MenuStartUp(m, state);
    DrawMenuScreen(m, state);
  });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(MenuScreenTest, TheItemUnderThePointerIsCyanAndShowsItsWholeTextOnceLeft) {
  // The text has 28 characters and an item is first drawn with 26 of them. The last two, "12", are
  // expected only after the pointer has been on the item and left it.
  std::string text28 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12";
  dir.Write("KZOMENU.DAT", ListFile({{"EXE", text28, "A"}, {"EXE", "Second", "B"}}));
  auto [x1, y1] = OverItem(1);
  auto [x2, y2] = OverItem(2);
  script().When(MenuShown()).Call([&] {
    EXPECT_EQ(Cells(6, 6, 36), "  1 = ABCDEFGHIJKLMNOPQRSTUVWXYZ    ");
    EXPECT_EQ(Colour(6, 12), 15);
  });
  script().Move(x1, y1);
  // The wait is for the colour, not for a time: the steps behind it stay queued until the menu has
  // noticed the pointer and redrawn the item.
  script().When([&] { return Colour(6, 12) == 11; }).Call([&] {
    EXPECT_EQ(Cells(6, 6, 36), "  1 = ABCDEFGHIJKLMNOPQRSTUVWXYZ    ");
    EXPECT_EQ(Colour(7, 12), 15);
  });
  script().Move(x2, y2);
  script().When([&] { return Colour(7, 12) == 11; }).Call([&] {
    EXPECT_EQ(Cells(6, 6, 36), "  1 = ABCDEFGHIJKLMNOPQRSTUVWXYZ12  ");
    EXPECT_EQ(Colour(6, 12), 15);
  });
  // x 20 is left of both columns, so item 2 loses its highlight and no other item gains one.
  script().Move(20, y2);
  script().When([&] { return Colour(7, 12) == 15; }).Click(kExit.x, kExit.y);
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
}

// What a click at (x, y) on a menu of 40 items does.
struct ClickCase {
  int x, y;
  enum class Does { kBeep, kStart, kInstall, kExit } does;
  // Read for kStart alone; the other outcomes leave it at 0.
  int item = 0;
  // Lets the test framework name a failing case by its position instead of dumping its bytes.
  friend std::ostream& operator<<(std::ostream& out, const ClickCase& c) {
    return out << "click at " << c.x << ", " << c.y;
  }
};

// MenuTest is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MenuClickTest : public MenuTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MenuClickTest, AClickStartsAnItemOpensAButtonOrBeeps) {
  const ClickCase& c = GetParam();
  dir.Write("KZOMENU.DAT", ListFile(Numbered(40)));
  // Each item has a program file of its own, so the name of the started file tells which item the
  // click hit.
  for (int i = 1; i <= 40; ++i) menu_test::WriteProgram(dir, "P" + std::to_string(i) + ".EXE");
  ClickOnMenu({c.x, c.y});
  using Does = ClickCase::Does;
  // A click while the beep sounds would go unseen: the menu polls the buttons.
  if (c.does == Does::kBeep)
    script().When([&] { return Beeps() == 1; }).After(0.5).Click(kExit.x, kExit.y);
  // Set from inside the script. Without it, a click that opened nothing could pass unnoticed, as
  // the checks in a step that is not reached do not run.
  bool install_opened = false;
  if (c.does == Does::kInstall) {
    script().When(ShowingAt(15, 28, "INSTALL NEW KZO PROGRAM")).Call([&] {
      install_opened = true;
    });
    script().Line("NOPE");
    // ShowingAt is built and called anew at each test of the condition. EXIT is clicked once the
    // install prompt has gone from the screen.
    script().When([&] { return !ShowingAt(15, 28, "INSTALL")(); }).Click(kExit.x, kExit.y);
  }
  RunResult r = Run();
  switch (c.does) {
    case Does::kStart:
      ASSERT_EQ(r.outcome, RunResult::Outcome::kStarted);
      EXPECT_EQ(std::filesystem::path(r.started).filename(), "P" + std::to_string(c.item) + ".EXE");
      break;
    case Does::kInstall:
      EXPECT_TRUE(install_opened);
      [[fallthrough]];
    case Does::kBeep:
    case Does::kExit:
      EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
      EXPECT_TRUE(Shows("Thank You for using the ZARVONTIQUE"));
      break;
  }
  // The install case counts as silent too: neither opening the prompt nor answering it with NOPE
  // may beep.
  EXPECT_EQ(Beeps(), c.does == ClickCase::Does::kBeep ? 1 : 0);
}

// The cases sit on both sides of the edges. Row 6 starts at y 16 * 5 = 80 and row 25 ends at y 16
// * 25 - 1 = 399, so 79 and 400 beep. In the left column x 89 to 289 starts an item; x 88 is the
// first pixel of column 12, where the description begins, and still beeps. On the button bar 75
// and 554 hit a button, while 60 and 570 miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuClickTest,
    ::testing::Values(
        ClickCase{88, 88, ClickCase::Does::kBeep},  // the item's number
        ClickCase{89, 88, ClickCase::Does::kStart, 1},
        ClickCase{289, 88, ClickCase::Does::kStart, 1}, ClickCase{290, 88, ClickCase::Does::kBeep},
        ClickCase{385, 88, ClickCase::Does::kStart, 21},
        ClickCase{585, 399, ClickCase::Does::kStart, 40},
        ClickCase{150, 79, ClickCase::Does::kBeep}, ClickCase{150, 80, ClickCase::Does::kStart, 1},
        ClickCase{150, 399, ClickCase::Does::kStart, 20},
        ClickCase{150, 400, ClickCase::Does::kBeep}, ClickCase{150, 401, ClickCase::Does::kBeep},
        ClickCase{60, 420, ClickCase::Does::kBeep}, ClickCase{75, 420, ClickCase::Does::kInstall},
        ClickCase{554, 420, ClickCase::Does::kExit}, ClickCase{570, 420, ClickCase::Does::kBeep}));

TEST_F(MenuScreenTest, AHeldButtonStartsTheItemOfThePressOnlyOnceLetGo) {
  dir.Write("KZOMENU.DAT", ListFile(Numbered(5)));
  menu_test::WriteProgram(dir, "P2.EXE");
  auto [x2, y2] = OverItem(2);
  auto [x5, y5] = OverItem(5);
  // The press lands on item 2 and the release on item 5. With just P2.EXE on disk, the run shows
  // that the place of the press counts.
  script().When(MenuShown()).Move(x2, y2).Press();
  script().After(0.5).Move(x5, y5);
  // Half a second after the move the menu must still be up, so neither the press nor the move has
  // started anything.
  script().After(0.5).Call([&] { EXPECT_TRUE(Shows("EXIT")); }).Release();
  RunResult r = Run();
  ASSERT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(std::filesystem::path(r.started).filename(), "P2.EXE");
  EXPECT_EQ(Cells(15, 36, 9), "Program 2");
}

TEST_F(MenuScreenTest, ExitEndsAfterThreeSecondsOrAtOnceAfterAClick) {
  dir.Write("KZOMENU.DAT", ListFile(Numbered(1)));
  script().At(1).Click(kExit.x, kExit.y);
  double shown_at = 0;
  script().When(ShowingAt(15, 23, "Thank You")).Call([&] { shown_at = hb->now(); });
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(Cells(15, 23, 35), "Thank You for using the ZARVONTIQUE");
  EXPECT_EQ(Colour(15, 23), 11);
  // The end is measured from the moment the text appeared, not from the click, so the time taken
  // to get there does not count.
  EXPECT_NEAR(hb->now() - shown_at, 3.0, 0.12);

  // A second run needs a fresh backend, whose clock starts at 0 and whose script is empty. The
  // list file stays, since the directory belongs to the fixture.
  UseOptions({});
  script().At(1).Click(kExit.x, kExit.y);
  // This click is away from the buttons: a click anywhere cuts the farewell short. The run ends at
  // about 1.55 s instead of about 4 s.
  script().At(1.5).Click(300, 300);
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_NEAR(hb->now(), 1.55, 0.01);
}

TEST_F(MenuScreenTest, WithoutAMouseDriverTheMenuSaysSoAndEndsAfterFiveSecondsOrAKey) {
  dir.Write("KZOMENU.DAT", ListFile(Numbered(1)));
  platform::HeadlessOptions no_mouse;
  no_mouse.mouse = false;
  UseOptions(no_mouse);
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_TRUE(Shows("KZOMENU needs a mouse, and no mouse driver answered."));
  EXPECT_NEAR(hb->now(), 5.0, 0.06);

  // The clock starts again at 0 here, so the key at 2 s ends the run at 2 s, well before the five
  // seconds are up.
  UseOptions(no_mouse);
  script().At(2).Key('x');
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_NEAR(hb->now(), 2.0, 0.01);
}

}  // namespace
