/*
 * Clicks a single menu item and follows what the launcher does with it. An EXE replaces the menu;
 * the other types run as a child, after which the menu program itself is started anew. The tests
 * read the run's outcome, the program to be started and the recorded child command lines. Files
 * are created in a scratch directory first, since a missing one changes the outcome.
 */
#include <gtest/gtest.h>

#include "tests/menu/menu_test_support.h"

namespace {

using menu_test::ListFile;
using menu_test::MenuTest;
using menu_test::OverItem;
using menu_test::WriteProgram;
using platform::RunResult;

class LauncherTest : public MenuTest {
 protected:
  std::string Abs(const std::string& name) const {
    return std::filesystem::absolute(dir.path() / name).string();
  }
  // Runs a menu of this one item and clicks it.
  RunResult Launch(const std::string& type, const std::string& description,
                   const std::string& name) {
    // The list has to be written before the run, which reads it. Its one entry makes item 1 the
    // item under test.
    dir.Write("KZOMENU.DAT", ListFile({{type, description, name}}));
    ClickOnMenu(OverItem(1));
    return Run();
  }
};

struct LaunchCase {
  std::string type, name;
  std::vector<std::string> child;  // the child's argument vector, names relative
  std::string started;             // the program started in place
};

class LaunchTypeTest : public LauncherTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchTypeTest, EachTypeStartsInPlaceOrRunsAChildAndThenTheMenuAfresh) {
  const LaunchCase& c = GetParam();
  for (const char* file : {"KZOSEA.EXE", "GAME.EXE", "KZOMENU.EXE", "EDIT.COM"})
    WriteProgram(dir, file);
  // A KZO item goes through this batch file, which gets the item's name as its argument. The name
  // itself is passed without a path or an ending.
  dir.Write("KZOBAT.BAT", "exec ./\"$1\".EXE\n");
  dir.Write("GO.BAT", "echo go\n");
  RunResult r = Launch(c.type, "Some program", c.name);
  ASSERT_EQ(r.outcome, RunResult::Outcome::kStarted) << r.message;
  EXPECT_EQ(r.started, Abs(c.started));
  if (c.child.empty()) {
    EXPECT_TRUE(hb->children().empty());
  } else {
    std::vector<std::string> child = c.child;
    // The backend records full paths, so words that name a file in the scratch directory are made
    // absolute. An argument such as KZOFLASH names no file there and stays as it is.
    for (std::string& word : child)
      if (dir.Has(word)) word = Abs(word);
    ASSERT_EQ(hb->children().size(), 1u);
    EXPECT_EQ(hb->children()[0], child);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchTypeTest,
    ::testing::Values(LaunchCase{"EXE", "KZOSEA  ", {}, "KZOSEA.EXE"},
                      LaunchCase{"EXE", "GAME.EXE", {}, "GAME.EXE"},
                      LaunchCase{
                          "KZO", "KZOFLASH", {"/bin/sh", "KZOBAT.BAT", "KZOFLASH"}, "KZOMENU.EXE"},
                      LaunchCase{"COM", "EDIT    ", {"EDIT.COM"}, "KZOMENU.EXE"},
                      LaunchCase{"BAT", "GO      ", {"/bin/sh", "GO.BAT"}, "KZOMENU.EXE"},
                      LaunchCase{"BAT", "GO.X    ", {"/bin/sh", "GO.BAT"}, "KZOMENU.EXE"}));

// By the time the child fails the menu has already given up the screen, so the failure is shown as
// text and the fresh start still follows.
TEST_F(LauncherTest, AChildThatIsNotThereStillBringsTheMenuBackAfresh) {
  WriteProgram(dir, "KZOMENU.EXE");
  RunResult r = Launch("COM", "Gone", "GONE");
  ASSERT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(r.started, Abs("KZOMENU.EXE"));
  EXPECT_TRUE(Shows("Bad command or file name"));
}

// In contrast to a missing child, a program meant to replace the menu ends the run with an error
// when its file is missing.
TEST_F(LauncherTest, AProgramThatCannotStartInPlaceEndsTheMenuWithAReport) {
  RunResult r = Launch("EXE", "Gone", "GONE");
  EXPECT_EQ(r.outcome, RunResult::Outcome::kError);
  EXPECT_EQ(r.message, "File not found");
}

TEST_F(LauncherTest, TheDescriptionStandsCentredOnRowFifteenInCyanForASecond) {
  struct Case {
    size_t length;
    int column;
  };
  // The column is 40 less half the length, with the fraction dropped from the half: 11 gives 40 -
  // 5 = 35 and 12 gives 34. A text of 30 stands in column 26 as well, like one of 29.
  const Case cases[] = {{30, 26}, {29, 26}, {12, 34}, {11, 35}};
  for (const Case& c : cases) {
    kzo_test::ScratchDir fresh;
    UseOptions({});
    WriteProgram(fresh, "P.EXE");
    std::string description(c.length, 'D');
    fresh.Write("KZOMENU.DAT", ListFile({{"EXE", description, "P"}}));
    ClickOnMenu(OverItem(1));
    double shown_at = -1;
    script().When(ShowingAt(15, c.column, description)).Call([&] { shown_at = hb->now(); });
    RunResult r = Run();
    ASSERT_EQ(r.outcome, RunResult::Outcome::kStarted) << c.length;
    // Reading one cell more on either side checks the blank that sets the text off from what is
    // around it.
    EXPECT_EQ(Cells(15, c.column - 1, static_cast<int>(c.length) + 2), " " + description + " ");
    EXPECT_EQ(Colour(15, c.column), 11);
    // The run ends when the program is started, so the time since the text appeared is the length
    // of the pause.
    EXPECT_NEAR(hb->now() - shown_at, 1.0, 0.02) << c.length;
  }
}

TEST_F(LauncherTest, AKeyEndsTheSecondOfTheDescriptionAtOnce) {
  WriteProgram(dir, "P.EXE");
  dir.Write("KZOMENU.DAT", ListFile({{"EXE", "Quick", "P"}}));
  ClickOnMenu(OverItem(1));
  double key_at = -1;
  // The key comes 0.3 s into the pause. The run must end at that moment and not wait for the rest
  // of the second.
  script().When(ShowingAt(15, 38, "Quick")).After(0.3).Call([&] { key_at = hb->now(); }).Key('k');
  ASSERT_EQ(Run().outcome, RunResult::Outcome::kStarted);
  EXPECT_NEAR(hb->now(), key_at, 0.01);
}

}  // namespace
