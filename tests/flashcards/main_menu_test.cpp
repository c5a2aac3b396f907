/*
 * Runs the whole program on a scripted machine and checks the title, the menu, the refused keys
 * and the ways out. A test first queues its script steps, then calls RunFlash, during which the
 * steps wait for a time or a screen state, copy rows and times into the test's locals, and press
 * keys. The checks come after the run, on those copies, because leaving blanks the screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/keyboard.h"
#include "tests/flashcards/flash_fixture.h"

namespace {

using flash_test::Padded;
using platform::RunResult;

class MainMenuTest : public flash_test::FlashMachine {
 protected:
  // Leaving hands over to another program, so the run must end as kStarted with KZOMENU.EXE from
  // the test's own directory, and with nothing left on the screen.
  void ExpectMenuLeft(const RunResult& r) {
    EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
    EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
    EXPECT_TRUE(kzo_test::ScreenBlank(*machine));
  }
};

TEST_F(MainMenuTest, TheTitleStandsThreeSecondsOnTheDarkBlueBackground) {
  std::string title_row;
  double menu_s = -1;
  // A tenth of a second before the title's three seconds are up, so the title is shown to stand
  // nearly to the end.
  script().At(2.9).Call([&] { title_row = Row(15); });
  script().When([this] { return MenuWaits(); }).Call([&] { menu_s = hb->now(); });
  // F10 pressed in the menu's key wait takes effect once a key ends that wait, so the 'x' after it
  // is needed to finish the run.
  PressF10();
  script().Key('x');
  RunFlash();
  EXPECT_EQ(title_row, Padded(std::string(25, ' ') + "F  L  A  S  H  C  A  R  D  S"));
  EXPECT_NEAR(menu_s, 3, 1 / 18.2);
  EXPECT_EQ(machine->screen().frame().palette()[0], 48 * 65536);
}

TEST_F(MainMenuTest, ListsTheFiveChoicesAndTheWayBackWithChoiceTwoCutToItsField) {
  std::string screen;
  std::vector<int> heading_colours, item_colours;
  int cursor_row = 0, cursor_col = 0;
  script().When([this] { return MenuWaits(); }).Call([&] {
    screen = machine->text().ReadScreen();
    // Column 28 is the E of ENTER, after 23 spaces, three stars and a space. Likewise column 22 of
    // row 9 is the 1 after 21 spaces.
    heading_colours = CellColours(2, 28);
    item_colours = CellColours(9, 22);
    cursor_row = machine->screen().frame().cursor().row;
    cursor_col = machine->screen().frame().cursor().col;
  });
  PressF10();
  script().Key('x');
  RunFlash();
  std::string expected;
  // Rows without a case stay empty and are padded, so stray text anywhere on the 30 rows fails the
  // comparison.
  for (int row = 1; row <= 30; ++row) {
    std::string line;
    switch (row) {
      case 2:
        line = std::string(23, ' ') + "*** ENTER THE NUMBER FOR THE OPTION ***";
        break;
      case 3:
        line = std::string(25, ' ') + "**** YOU WISH TO RUN ****";
        break;
      case 9:
        line = std::string(21, ' ') + "1    =    Enter new flashcards";
        break;
      case 10:
        // Ends after 25 characters, without the final s that choice 1 has.
        line = std::string(21, ' ') + "2    =    Modify existing flashcard";
        break;
      case 11:
        line = std::string(21, ' ') + "3    =    Flashcard drill";
        break;
      case 12:
        line = std::string(21, ' ') + "4    =    Delete flashcard file";
        break;
      case 13:
        line = std::string(21, ' ') + "5    =    Create math drill";
        break;
      case 17:
        line = std::string(21, ' ') + "9    =    Return to main menu";
        break;
    }
    expected += Padded(line) + (row < 30 ? "\n" : "");
  }
  EXPECT_EQ(screen, expected);
  EXPECT_EQ(heading_colours, std::vector<int>{14});
  EXPECT_EQ(item_colours, std::vector<int>{15});
  EXPECT_EQ(cursor_row, 20);
  EXPECT_EQ(cursor_col, 39);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The two rows are given without their trailing blanks.
struct RefusedKey {
  const char* name;
  int character;  // 0: the left arrow
  const char* row21;
  const char* row22;
};

class RefusedKeyTest : public MainMenuTest, public ::testing::WithParamInterface<RefusedKey> {};

TEST_P(RefusedKeyTest, BeepsShowsTheKeyOnRow21ForThreeSecondsAndDrawsTheMenuAgain) {
  const RefusedKey& c = GetParam();
  std::string row21, row22;
  double pressed_s = -1, again_s = -1;
  script().When([this] { return MenuWaits(); }).Call([&] { pressed_s = hb->now(); });
  if (c.character)
    script().Key(c.character);
  else
    script().Extended(platform::scan::kLeft);
  // Looks for the words on the whole screen, not on row 21, because Enter's line end moves them to
  // row 22.
  script().When([this] { return Shows("INVALID RESPONSE"); }).Call([&] {
    row21 = Row(21);
    row22 = Row(22);
  });
  script().When([this] { return MenuWaits(); }).Call([&] { again_s = hb->now(); });
  PressF10();
  script().Key('x');
  RunResult r = RunFlash();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(row21, Padded(c.row21));
  EXPECT_EQ(row22, Padded(c.row22));
  EXPECT_EQ(hb->sounds().size(), 1u);
  EXPECT_EQ(kzo_test::Beeps(*hb), 1);
  // The beep's quarter second, then the pause.
  EXPECT_NEAR(again_s - pressed_s, 0.25 + 3, 1 / 18.2);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedKeyTest,
    ::testing::Values(RefusedKey{"A", 'A', "     ************  A IS AN INVALID RESPONSE", ""},
                      RefusedKey{"Zero", '0', "     ************  0 IS AN INVALID RESPONSE", ""},
                      RefusedKey{"Six", '6', "     ************  6 IS AN INVALID RESPONSE", ""},
                      RefusedKey{"Seven", '7', "     ************  7 IS AN INVALID RESPONSE", ""},
                      RefusedKey{"Eight", '8', "     ************  8 IS AN INVALID RESPONSE", ""},
                      RefusedKey{"Blank", ' ', "     ************    IS AN INVALID RESPONSE", ""},
                      // Enter's character is a line end when printed.
                      RefusedKey{"Enter", '\r', "     ************  ", " IS AN INVALID RESPONSE"},
                      // An extended key is a zero character, shown blank, and its scan code ('K').
                      RefusedKey{"LeftArrow", 0, "     ************   K IS AN INVALID RESPONSE",
                                 ""}),
    [](const ::testing::TestParamInfo<RefusedKey>& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, NineStartsTheMenuProgramAtOnce) {
  double pressed_s = -1;
  // The time is taken in the same step that types the 9. The tolerance of 0.01 second is shorter
  // than a clock tick of about 0.055, so even a brief pause before leaving would show.
  script().When([this] { return MenuWaits(); }).Call([&] { pressed_s = hb->now(); }).Key('9');
  ExpectMenuLeft(RunFlash());
  EXPECT_NEAR(hb->now(), pressed_s, 0.01);
  EXPECT_TRUE(hb->sounds().empty());
}

TEST_F(MainMenuTest, FTenInTheKeyWaitLeavesOnceAKeyEndsTheWaitWithoutActingOnTheKey) {
  script().When([this] { return MenuWaits(); });
  PressF10();
  // 'A' is a key the menu refuses with a beep, so silence proves that it only ended the wait.
  script().After(1).Key('A');
  ExpectMenuLeft(RunFlash());
  EXPECT_TRUE(hb->sounds().empty()) << "the refused key's beep";
}

TEST_F(MainMenuTest, FTenDuringTheTitleLeavesAtOnce) {
  // No action of its own: it holds F10 back until second 1, well inside the title's three seconds.
  script().At(1);
  PressF10();
  ExpectMenuLeft(RunFlash());
  EXPECT_NEAR(hb->now(), 1, 0.01);
}

TEST_F(MainMenuTest, WithoutTheMenuProgramNineEndsTheProgramQuietly) {
  // With nothing to start, the same 9 gives kEnded with status 0 in place of kStarted, and the
  // screen is still blanked.
  std::filesystem::remove(dir.path() / "KZOMENU.EXE");
  Choose('9');
  RunResult r = RunFlash();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(kzo_test::ScreenBlank(*machine));
}

}  // namespace
