/*
 * Plays the whole menu with a scripted mouse and keyboard and checks what INSTALL, INSERT and
 * DELETE do to the list file, the screen and the sounds. A test writes its files, queues steps
 * with script() that wait for a text, a time or a condition, and then calls Run(), which plays
 * them. Lambdas that note times or check cells therefore run inside Run(), and the locals they
 * capture must still be alive then. Afterwards the test reads KZOMENU.DAT back and compares it
 * with the list it expects.
 */
#include <gtest/gtest.h>

#include "tests/menu/menu_test_support.h"

namespace {

using menu_test::Descriptions;
using menu_test::InstallFile;
using menu_test::Item;
using menu_test::kDelete;
using menu_test::kExit;
using menu_test::kInsert;
using menu_test::kInstall;
using menu_test::ListFile;
using menu_test::MenuTest;
using menu_test::Numbered;
using menu_test::OverItem;
using platform::RunResult;
using platform::SoundItem;

// Starts from three items in alphabetical order, so that a changed order or a wrongly placed new
// item shows at once in List().
class ListEditingTest : public MenuTest {
 protected:
  void SetUp() override {
    dir.Write(
        "KZOMENU.DAT",
        ListFile({{"EXE", "Alpha", "A"}, {"EXE", "Chess Clock", "C"}, {"EXE", "Delta", "D"}}));
  }
  std::vector<std::string> List() const { return Descriptions(dir.Read("KZOMENU.DAT")); }
  // Counts the tones among the sounds the backend has logged; the comparison adds 1 or 0, so
  // sounds of another kind are left out.
  int Tones() const {
    int n = 0;
    for (const SoundItem& s : hb->sounds()) n += s.kind == SoundItem::Kind::kTone;
    return n;
  }
  // Once the dialog box is gone from the menu screen, click EXIT.
  void ExitWhenBoxGone() {
    // A box shows by the byte CC on row 16, in column 5 or in column 15. MenuShown() returns a
    // predicate, hence the second pair of brackets that calls it. The click waits for both
    // conditions, because a click sent while a message still stands would only end that message.
    auto box = [this] { return Cells(16, 5, 1) == "\xCC" || Cells(16, 15, 1) == "\xCC"; };
    script().When([this, box] { return MenuShown()() && !box(); }).Click(kExit.x, kExit.y);
  }
  // The result is also true before the text has ever appeared, so it has to be queued behind a
  // step that waited for the text. The text is moved into the inner predicate, which keeps its own
  // copy until the step runs.
  std::function<bool()> Gone(int row, int col, std::string text) const {
    return [shown = ShowingAt(row, col, std::move(text))] { return !shown(); };
  }
  // INSTALL with a typed name.
  void Install(const std::string& name) {
    // Queues the steps up to the typed name and no further; the test scripts whatever comes next,
    // be it a message, a tone or a second question.
    ClickOnMenu(kInstall);
    script().When(ShowingAt(18, 20, "Enter the KZO Program Name? ")).Line(name);
  }
};

TEST_F(ListEditingTest, InstallWithoutAnInstallFileSaysSoForFiveSecondsAndLeavesNoFile) {
  Install("nope");
  double message_at = -1;
  // The name comes back in upper case with .INS added, so nope is looked for as NOPE.INS. The time
  // is taken when the message appears, and the wait is measured from there.
  script().When(ShowingAt(18, 20, "        Cannot find NOPE.INS         ")).Call([&] {
    message_at = hb->now();
    EXPECT_EQ(Cells(15, 28, 23), "INSTALL NEW KZO PROGRAM");
  });
  double menu_at = -1;
  script().When(Gone(18, 20, "        Cannot find")).Call([&] { menu_at = hb->now(); });
  ExitWhenBoxGone();
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_NEAR(menu_at - message_at, 5.0, 0.1);
  // Looking for a file that is not there must not create an empty one under its name.
  EXPECT_FALSE(dir.Has("NOPE.INS"));
  EXPECT_EQ(List(), (std::vector<std::string>{"Alpha", "Chess Clock", "Delta"}));
}

TEST_F(ListEditingTest, AClickEndsTheInstallMessageAndAShortFileThatWasThereStays) {
  // Ten bytes are less than half of a 48-byte install record. The menu answers as if the file were
  // missing, yet it must leave the bytes alone, which the last check reads back.
  dir.Write("SHORT.INS", "0123456789");
  Install("Short");
  script().When(ShowingAt(18, 20, "        Cannot find SHORT.INS")).After(1).Click(300, 300);
  double menu_at = -1;
  script().When(Gone(18, 20, "        Cannot find")).Call([&] { menu_at = hb->now(); });
  ExitWhenBoxGone();
  double start = hb->now();
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  // The click comes one second after the message. Had the menu waited out its five seconds, the
  // difference would be above 5, so a limit of 4 proves that the click cut the wait short.
  EXPECT_LT(menu_at - start, 4);
  EXPECT_EQ(dir.Read("SHORT.INS"), "0123456789");
}

TEST_F(ListEditingTest, InstallRefusesAnEmptyNameWithAToneAndAsksAgain) {
  Install("");
  // The first tone is the sign that the empty name was refused. No message box follows it, so the
  // next name is typed straight into the same question.
  script().When([&] { return Tones() == 1; }).After(0.2).Line("nope");
  script().When(ShowingAt(18, 20, "        Cannot find NOPE.INS")).Click(300, 300);
  ExitWhenBoxGone();
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(Tones(), 1);
}

TEST_F(ListEditingTest, AnInstallNameThatIsNoBareFileNameEndsTheMenuWithAReport) {
  // No exit is scripted, because the bad name itself ends the run with an error. The check on the
  // parent directory shows that the name was not followed out of the scratch directory.
  Install("../escape");
  RunResult r = Run();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kError);
  EXPECT_EQ(r.message, "Bad file name");
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "ESCAPE.INS"));
  EXPECT_EQ(List(), (std::vector<std::string>{"Alpha", "Chess Clock", "Delta"}));
}

TEST_F(ListEditingTest, AnInstallFileOfTwoRecordsIsInvalidAndASecondInstallThenWorks) {
  // An install file holds exactly one 48-byte record. Two of them make 96 bytes, and the refused
  // file must still have that size at the end.
  dir.Write("TWO.INS", InstallFile({{"", "One", "ONE"}, {"", "Two", "TWO"}}));
  dir.Write("GOOD.INS", InstallFile({{"", "CHESS", "KZOCHESS.EXE"}}));
  Install("two");
  script().When(ShowingAt(18, 20, "       TWO.INS is an invalid file     ")).Click(300, 300);
  // INSTALL is clicked again only after the message has gone; otherwise the click would be spent
  // on ending the message.
  script().When(Gone(18, 20, "       TWO.INS")).Click(kInstall.x, kInstall.y);
  script().When(ShowingAt(18, 20, "Enter the KZO Program Name? ")).Line("good");
  ExitWhenBoxGone();
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  // An installed CHESS compares with its whole field and goes before CHESS CLOCK.
  EXPECT_EQ(List(), (std::vector<std::string>{"Alpha", "CHESS", "Chess Clock", "Delta"}));
  // Record 0 is the header and Alpha is record 1, so the new item is record 2 and begins at byte
  // 96. Its source is SWR, and KZOCHESS.EXE is cut to the 8 characters of the name field.
  MenuItemFields added = ReadItemRecord(dir.Read("KZOMENU.DAT").substr(2 * 48, 48));
  EXPECT_EQ(added.type, "EXE");
  EXPECT_EQ(added.source, "SWR");
  EXPECT_EQ(added.name, "KZOCHESS");
  EXPECT_EQ(dir.Read("TWO.INS").size(), 96u);
  EXPECT_TRUE(dir.Has("GOOD.INS"));
}

// INSERT with three answers (each a list of tries); `refusals` the messages expected.
struct InsertCase {
  // In each list the last answer is the one that is accepted. Those before it are empty, too long
  // or of an unknown type, and the menu repeats its question after each of them.
  std::vector<std::string> names, descriptions, types;
  std::vector<std::string> refusals;
  Item added;
};

// Adds the case as a value parameter to the fixture above, so every case starts with the same
// three items.
class InsertTest : public ListEditingTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertTest, InsertTakesThreeValidAnswersAndRefusesTheOthers) {
  const InsertCase& c = GetParam();
  ClickOnMenu(kInsert);
  // The box's title comes first.
  script().When(ShowingAt(15, 27, "INSTALL NEW GAME PROGRAM")).Call([] {});
  // Holds the latest name in upper case, since the later questions and messages quote it. After
  // abcdefghi and go it is GO, and the next step waits for "Enter GO's Description? ".
  std::string name;
  auto answer = [&](const std::string& prompt_lead, const std::string& typed) {
    script().When(ShowingAt(18, 10, prompt_lead)).Line(typed);
  };
  size_t refusal = 0;
  // Nothing has run yet at this point: the test works out from the answers which refusals are due,
  // compares each with the case's list, and queues the click that ends its message. The size check
  // keeps a surplus refusal from reading past the end of the list.
  auto refused = [&](const std::string& message) {
    EXPECT_LT(refusal, c.refusals.size());
    if (refusal < c.refusals.size()) {
      EXPECT_EQ(c.refusals[refusal], message);
      ++refusal;
    }
    script().When(ShowingAt(18, 10, message)).Click(300, 300);
  };
  for (const std::string& n : c.names) {
    answer("Enter the new programs name? ", n);
    name = platform::UpperCase(n);
    if (name.size() > 8) refused("           Program name, " + name + ", is too long");
  }
  for (const std::string& d : c.descriptions) {
    answer("Enter " + name + "'s Description? ", d);
    if (d.size() > 30) refused("       Program Description for " + name + ", is too long");
  }
  for (const std::string& t : c.types) {
    answer("Enter " + name + "'s Program Type (EXE/COM/BAT/KZO)? ", t);
    std::string type = platform::UpperCase(t);
    // An empty type is left out here because it brings a tone but no message; waiting for a
    // message would leave the script stuck.
    if (!type.empty() && type != "EXE" && type != "COM" && type != "BAT" && type != "KZO")
      refused("              Program type " + type + ", is invalid!");
  }
  ExitWhenBoxGone();
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(refusal, c.refusals.size());
  std::string list = dir.Read("KZOMENU.DAT");
  bool found = false;
  // Starts at 48 to pass over the header. The item is looked up by its description rather than by
  // its position, so the cases need not say where it sorts.
  for (size_t at = 48; at < list.size(); at += 48) {
    MenuItemFields f = ReadItemRecord(list.substr(at, 48));
    if (TrimDescription(f.description) != c.added.description) continue;
    found = true;
    EXPECT_EQ(f.type, c.added.type);
    EXPECT_EQ(f.source, "USR");
    EXPECT_EQ(f.name, Field(c.added.name, 8));
  }
  EXPECT_TRUE(found) << c.added.description;
  EXPECT_EQ(List().size(), 4u);
  // One tone for each refusal and each empty answer.
  size_t empties = 0;
  for (const auto* answers : {&c.names, &c.descriptions, &c.types})
    for (const std::string& a : *answers) empties += a.empty();
  // For kzoflash this gives 3: the refused type EXEC, the empty description and the empty type.
  EXPECT_EQ(Tones(), static_cast<int>(c.refusals.size() + empties));
}

// The lengths sit on both sides of each limit: a name of 8 characters is taken and one of 9
// refused, a description of 30 is taken and one of 31 refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertTest,
    ::testing::Values(
        InsertCase{{"abcdefgh"}, {"Eight"}, {"exe"}, {}, {"EXE", "Eight", "ABCDEFGH"}},
        InsertCase{{"abcdefghi", "go"},
                   {"Go"},
                   {"bat"},
                   {"           Program name, ABCDEFGHI, is too long"},
                   {"BAT", "Go", "GO"}},
        InsertCase{{"", "ed"},
                   {"A description of 31 characters!", "A description of thirty chars!"},
                   {"com"},
                   {"       Program Description for ED, is too long"},
                   {"COM", "A description of thirty chars!", "ED"}},
        InsertCase{{"kzoflash"},
                   {"", "Flash"},
                   {"exec", "", "kzo"},
                   {"              Program type EXEC, is invalid!"},
                   {"KZO", "Flash", "KZOFLASH"}}));

// Works on five numbered items, with the description Program 3 and the name P3 for the third. The
// question quotes the name, while the list on the screen shows the description.
class DeleteTest : public MenuTest {
 protected:
  void SetUp() override { dir.Write("KZOMENU.DAT", ListFile(Numbered(5))); }
  // DELETE, the pick of item `item`, and the answer pressed at x and held for `hold_s`;
  // `while_held` runs halfway through.
  void Delete(int item, int answer_x, double hold_s = 0.05, std::function<void()> while_held = {}) {
    ClickOnMenu(kDelete);
    auto [x, y] = OverItem(item);
    script().When(ShowingAt(27, 25, "SELECT MENU ITEM TO DELETE")).Click(x, y);
    // The box's lines cross the cells at columns 55 and 61.
    script().When(ShowingAt(18, 56, " Yes")).Call([&, item] {
      EXPECT_EQ(Cells(18, 62, 4), "  No");
      EXPECT_EQ(Cells(15, 31, 16), "DELETE MENU ITEM");
      EXPECT_EQ(Cells(18, 10, 34), "Do you really want to Delete 'P" + std::to_string(item) + "'?");
    });
    // The divider between the answers is at x 484 and the box runs from 436 to 540, so 450 presses
    // Yes and 500 presses No.
    script().After(0.5).Move(answer_x, 276).Press();
    if (while_held) script().After(hold_s / 2).Call(std::move(while_held));
    script().After(while_held ? hold_s / 2 : hold_s).Release();
  }
  // Once the menu screen is back after the answer, click EXIT.
  void ExitOnceTheMenuIsBack() { script().When(MenuShown()).After(0.5).Click(kExit.x, kExit.y); }
};

TEST_F(DeleteTest, YesRemovesTheItemAndTheLaterOnesMoveUp) {
  Delete(3, 450);
  // Item n stands on row 5 + n. With the third item gone, Program 4 moves up to row 8 under the
  // number 3, and row 10, where the fifth item was, must be blank.
  script().When(ShowingAt(8, 6, "  3 = Program 4")).Call([&] {
    EXPECT_EQ(Cells(9, 6, 15), "  4 = Program 5");
    EXPECT_EQ(Cells(10, 6, 6), "      ");
  });
  ExitOnceTheMenuIsBack();
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(Descriptions(dir.Read("KZOMENU.DAT")),
            (std::vector<std::string>{"Program 1", "Program 2", "Program 4", "Program 5"}));
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(DeleteTest, NoChangesNothingAndThePointerStaysLeftOfFiveHundredFortyUntilTheNextStart) {
  std::string before = dir.Read("KZOMENU.DAT");
  Delete(3, 500);
  // The pointer is sent to 630 after the box has gone, yet it stops at 539: the limit set for the
  // question still holds on the menu screen. The list on row 8 shows that No left the third item
  // in place.
  script().When(MenuShown()).After(0.5).Move(630, 100);
  script().After(0.2).Call([&] {
    EXPECT_EQ(machine->screen().frame().pointer().x, 539);
    EXPECT_EQ(Cells(8, 6, 15), "  3 = Program 3");
  });
  script().Click(kExit.x, kExit.y);
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(dir.Read("KZOMENU.DAT"), before);
}

// The answer counts at the press; a button held over an item of the right column when the box
// goes must not pick that item.
TEST_F(DeleteTest, TheAnswerIsTakenOnThePressAndTheMenuComesBackOnlyOnceEveryButtonIsUp) {
  struct Case {
    int answer_x;
    std::vector<std::string> after;  // items 2 to 4, and the count
    size_t count;
  };
  const Case cases[] = {{450, {"Program 2", "Program 4", "Program 5"}, 39},
                        {500, {"Program 2", "Program 3", "Program 4"}, 40}};
  for (const Case& c : cases) {
    kzo_test::ScratchDir fresh;
    UseOptions({});
    fresh.Write("KZOMENU.DAT", ListFile(Numbered(40)));
    // The answer is pressed on row 18, where the right column has item 33. After No that item is
    // P33, and after Yes the items have moved up and it is P34. Both programs exist, so a wrong
    // pick would really start one and show in the outcome.
    for (const char* program : {"P33.EXE", "P34.EXE"}) menu_test::WriteProgram(fresh, program);
    // Half a second into the press the box still stands, over the list that is not shown.
    Delete(3, c.answer_x, 1.0, [&] {
      EXPECT_EQ(Cells(18, 56, 4), " Yes") << c.answer_x;
      EXPECT_FALSE(MenuShown()()) << c.answer_x;
    });
    double menu_at = -1;
    script().When(MenuShown()).Call([&] { menu_at = hb->now(); });
    ExitOnceTheMenuIsBack();
    double start = hb->now();
    RunResult r = Run();
    EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded) << c.answer_x << " started " << r.started;
    // The button is held for at least a second, so a menu that came back on the press would be
    // seen too early.
    EXPECT_GT(menu_at - start, 1.0) << c.answer_x;
    EXPECT_EQ(Beeps(), 0) << c.answer_x;
    std::vector<std::string> list = Descriptions(fresh.Read("KZOMENU.DAT"));
    // Asserts rather than expects, because the slice on the next line needs at least four items.
    ASSERT_EQ(list.size(), c.count) << c.answer_x;
    EXPECT_EQ(std::vector<std::string>(list.begin() + 1, list.begin() + 4), c.after);
  }
}

TEST_F(DeleteTest, TheButtonRowAsksForThePickAndTheYesNoBoxStandsAroundItsAnswers) {
  ClickOnMenu(kDelete);
  script().When(ShowingAt(27, 25, "SELECT MENU ITEM TO DELETE")).Call([&] {
    const platform::Screen& screen = machine->screen();
    EXPECT_EQ(Cells(27, 11, 54), "              SELECT MENU ITEM TO DELETE              ");
    EXPECT_EQ(Colour(27, 25), 11);
    EXPECT_EQ(screen.Point(75, 420), 15);  // the outline again, colour 16 drawn as 15
    EXPECT_EQ(screen.Point(555, 438), 15);
    EXPECT_EQ(screen.Point(195, 410), 0);  // the dividers are gone
    EXPECT_EQ(screen.Point(435, 410), 0);
  });
  auto [x, y] = OverItem(2);
  script().Click(x, y);
  script().When(ShowingAt(18, 56, " Yes")).Call([&] {
    const platform::Screen& screen = machine->screen();
    // Four corners of the box and one point on the divider, at x 484 between Yes and No.
    for (auto [px, py] : {std::pair{436, 260}, {540, 292}, {436, 292}, {540, 260}, {484, 276}})
      EXPECT_EQ(screen.Point(px, py), 14) << px << ", " << py;
    // One pixel inside the left edge at 436: the edge is a single pixel wide and the box is
    // cleared behind its text.
    EXPECT_EQ(screen.Point(437, 276), 0);
    EXPECT_EQ(Colour(18, 57), 15);
  });
  script().After(0.5).Move(500, 276).Press().After(0.05).Release();
  ExitOnceTheMenuIsBack();
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
}

// The list emptied: the reload takes the first-run path, and without its list the menu ends.
TEST_F(DeleteTest, DeletingTheOnlyItemEndsTheMenuAtTheReloadWithoutAFirstRunList) {
  dir.Write("KZOMENU.DAT", ListFile(Numbered(1)));
  // No exit click is queued. The list shrinks to its 48-byte header, the reload finds no items and
  // no KZOMENU.INS, and the menu says its thanks and ends by itself.
  Delete(1, 450);
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(Cells(15, 23, 35), "Thank You for using the ZARVONTIQUE");
  EXPECT_EQ(dir.Read("KZOMENU.DAT"), std::string(48, ' '));
}

TEST_F(DeleteTest, APickBesideTheItemsBeepsAndChangesNothing) {
  std::string before = dir.Read("KZOMENU.DAT");
  ClickOnMenu(kDelete);
  script().When(ShowingAt(27, 25, "SELECT MENU ITEM TO DELETE")).Move(20, 470);
  // The pointer is sent to 470 but stops at 400, so during the pick it cannot reach the button
  // row, whose outline is tested at 420 above.
  script().After(0.1).Call([&] { EXPECT_EQ(machine->screen().frame().pointer().y, 400); });
  script().Press().After(0.05).Release();
  // The beep shows that the pick was given up. The click on EXIT then works without a second pick,
  // so the menu is back in its usual state.
  script().When([&] { return Beeps() == 1; }).After(0.5).Click(kExit.x, kExit.y);
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(dir.Read("KZOMENU.DAT"), before);
  EXPECT_EQ(Beeps(), 1);
}

}  // namespace
