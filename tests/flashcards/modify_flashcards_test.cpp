/*
 * Drives menu choice 2, which lists a card file in pages and lets items be corrected. A test
 * writes a file, scripts the name and the answers, and runs to the menu. At each AtPage step the
 * page on the screen is recorded in `pages` before the answer is typed, so the recorded pages
 * follow the order of the script. Afterwards the pages are compared with lists built from the same
 * card texts, and the file is read back to see what was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flashcards/flash_fixture.h"

namespace {

using flash_test::Lines;
using flash_test::Padded;
using platform::RunResult;

constexpr const char* kItemPrompt = "     ENTER ITEM TO CORRECT OR '*END' ? ";
constexpr const char* kEndOfFile = "     ******* END OF FILE *******";

// A file of `cards` cards Q1,A1 ... under the titles P and A.
std::vector<std::string> CardLines(int cards) {
  // The titles take index 0, so card k stands at lines[k], which the tests use to change single
  // cards.
  std::vector<std::string> lines = {"P,A"};
  for (int k = 1; k <= cards; ++k)
    lines.push_back("Q" + std::to_string(k) + ",A" + std::to_string(k));
  lines.push_back("*END,*END");
  return lines;
}

// A listed item from column 12: its number in 3 columns, then its sides in 25 each.
std::string ListedItem(int item, const std::string& side1, const std::string& side2) {
  std::string number = std::to_string(item);
  // The number may have at most three digits; a longer one would make the padding length wrap
  // below zero.
  number.insert(0, 3 - number.size(), ' ');
  std::string s1 = side1, s2 = side2;
  // resize pads short texts and cuts long ones. The whole item is 3 + 2 + 25 + 2 + 25 = 57
  // columns, the width Read takes from the screen.
  s1.resize(25, ' ');
  s2.resize(25, ' ');
  return number + "  " + s1 + "  " + s2;
}

class ModifyFlashcardsTest : public flash_test::FlashMachine {
 public:
  struct Page {
    bool end_of_file;
    std::vector<std::string> listed;  // rows 12 on from column 12, while not blank
    int frame_colour;
  };
  std::vector<Page> pages;

  // The name is typed without its extension, and in lower case still finds CARDS.FCD.
  void Modify(const std::string& name) {
    Choose('2');
    Answer("CHARACTERS) ? ", name);
  }
  // Once the page asks for an item: the page is read, then `line` typed.
  void AtPage(const std::string& line) {
    // The reading is queued ahead of the typing, so the page is recorded without the answer on it.
    script().When([this] { return Asks("OR '*END' ? "); }).Call([this] {
      pages.push_back(Read());
    });
    script().Line(line);
  }
  Page Read() const {
    Page p{Row(2) == Padded(kEndOfFile), {}, machine->screen().frame().At(80, 80)};
    // Rows 12 to 22 hold at most 11 items, the length of a full page.
    for (int row = 12; row <= 22; ++row) {
      const std::string item = Cells(row, 12, 57);
      if (item[0] == '\xDB') break;  // the frame: no item here
      p.listed.push_back(item);
    }
    return p;
  }
  // The items from..to of CardLines as listed.
  static std::vector<std::string> Listed(int from, int to) {
    std::vector<std::string> items;
    for (int k = from; k <= to; ++k)
      items.push_back(ListedItem(k, "Q" + std::to_string(k), "A" + std::to_string(k)));
    return items;
  }
};

TEST_F(ModifyFlashcardsTest, EmptyAnswersTurnTwentyFiveCardsInPagesThatShareTheirEndItems) {
  dir.Write("CARDS.FCD", Lines(CardLines(25)));
  Modify("cards");
  // An empty answer begins the next page with the last item of this one: 1 to 11, 11 to 21, 21 to
  // 25, then 25 alone. Further empty answers stay at 25.
  for (int i = 0; i < 4; ++i) AtPage("");
  AtPage("*end");
  RunToTheMenu();
  ASSERT_EQ(pages.size(), 5u);
  const int ranges[5][2] = {{1, 11}, {11, 21}, {21, 25}, {25, 25}, {25, 25}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pages[i].listed, Listed(ranges[i][0], ranges[i][1])) << "page " << i;
    EXPECT_EQ(pages[i].end_of_file, ranges[i][1] == 25) << "page " << i;
    EXPECT_EQ(pages[i].frame_colour, 9) << "the frame shows before any drill";
  }
  // A beep for each page that reaches the last card.
  EXPECT_EQ(kzo_test::Beeps(*hb), 3);
  EXPECT_EQ(dir.Read("CARDS.FCD"), Lines(CardLines(25)));
}

TEST_F(ModifyFlashcardsTest, FiveCardsMakeOnePageThatReachesTheEnd) {
  dir.Write("CARDS.FCD", Lines(CardLines(5)));
  std::vector<std::string> top;
  Modify("cards");
  // This step types nothing, so the program still waits at the same prompt when AtPage looks for
  // it, and only one page is recorded.
  script().When([this] { return Asks("OR '*END' ? "); }).Call([&] {
    top = {Row(1), Row(2), Row(3)};
  });
  AtPage("*END");
  RunToTheMenu();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].listed, Listed(1, 5));
  EXPECT_EQ(top, (std::vector<std::string>{Padded(""), Padded(kEndOfFile), Padded(kItemPrompt)}));
}

TEST_F(ModifyFlashcardsTest, AnItemOutsideThePageIsRefusedForThreeSecondsAndThePageShownAgain) {
  dir.Write("CARDS.FCD", Lines(CardLines(25)));
  std::string refused;
  double answered_s = -1, again_s = -1;
  Modify("cards");
  script().When([this] { return Asks("OR '*END' ? "); }).Call([&] { answered_s = hb->now(); });
  // Card 12 exists in the file but is one past the page's last item, 11. The 0 typed later tests
  // the other end.
  script().Line("12");
  script().When([this] { return Shows("INVALID"); }).Call([&] { refused = Row(3); });
  script().When([this] { return Asks("OR '*END' ? "); }).Call([&] {
    again_s = hb->now();
    // The page after the first refusal; AtPage records the one after the second. Both must still
    // be items 1 to 11.
    pages.push_back(Read());
  });
  script().Line("0");
  AtPage("*end");
  RunToTheMenu();
  EXPECT_EQ(refused, Padded("     *********INVALID RESPONSE"));
  // Two keys and Enter typed, the beep, then the pause.
  EXPECT_NEAR(again_s - answered_s, 0.25 + 3, 0.1);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].listed, Listed(1, 11));
  EXPECT_EQ(pages[1].listed, Listed(1, 11));
  EXPECT_EQ(kzo_test::Beeps(*hb), 2);
}

TEST_F(ModifyFlashcardsTest, ACorrectedItemBeginsTheNextPageInUpperCaseAndEmptySidesKeepTheirText) {
  dir.Write("CARDS.FCD", Lines(CardLines(25)));
  std::vector<std::string> prompts;
  Modify("cards");
  AtPage("7");
  // The title in brackets comes from the file's first line, here P for side 1 and A for side 2.
  script().When([this] { return Asks("TO QUIT ? "); }).Call([&] { prompts = {Row(3), Row(4)}; });
  script().Line("seven");
  Answer("(A) ? ", "");
  // Item 9 can be chosen because the page now runs from the corrected item 7 to 17.
  AtPage("9");
  Answer("TO QUIT ? ", "");
  Answer("(A) ? ", "nine");
  AtPage("*end");
  RunToTheMenu();
  EXPECT_EQ(prompts, (std::vector<std::string>{Padded("     ENTER SIDE 1 OF FLASHCARD (P) "),
                                               Padded("         OR '*END' TO QUIT ? ")}));
  ASSERT_EQ(pages.size(), 3u);
  std::vector<std::string> page2 = Listed(7, 17);
  // Side 1 was typed as "seven" and is kept in capitals; the empty answer for side 2 leaves A7.
  page2[0] = ListedItem(7, "SEVEN", "A7");
  EXPECT_EQ(pages[1].listed, page2);
  EXPECT_EQ(pages[2].listed[0], ListedItem(9, "Q9", "NINE"));
  std::vector<std::string> lines = CardLines(25);
  lines[7] = "SEVEN,A7";
  lines[9] = "Q9,NINE";
  EXPECT_EQ(dir.Read("CARDS.FCD"), Lines(lines));
}

TEST_F(ModifyFlashcardsTest, EndAtTheFirstSideSavesTheItemUnchanged) {
  dir.Write("CARDS.FCD", Lines(CardLines(3)));
  Modify("cards");
  AtPage("2");
  // The leading blank and the mixed case do not keep this from counting as *END. It leads to the
  // menu without another page, hence the single page recorded.
  Answer("TO QUIT ? ", " *End");
  RunToTheMenu();
  EXPECT_EQ(pages.size(), 1u);
  EXPECT_EQ(dir.Read("CARDS.FCD"), Lines(CardLines(3)));
}

TEST_F(ModifyFlashcardsTest, ASetOfNoCardsRefusesEveryNumberOnEveryPage) {
  dir.Write("EMPTY.FCD", Lines({"Spanish,English", "*END,*END"}));
  Modify("empty");
  // Even 1 is out of range when there are no cards. The refusals of 1 and 0 and the empty answer
  // each bring up another page, which makes four with the first.
  AtPage("1");
  AtPage("");
  AtPage("0");
  AtPage("*end");
  RunToTheMenu();
  ASSERT_EQ(pages.size(), 4u);
  for (const Page& p : pages) {
    EXPECT_TRUE(p.end_of_file);
    EXPECT_TRUE(p.listed.empty());
  }
  // A beep for each page and for each refusal.
  EXPECT_EQ(kzo_test::Beeps(*hb), 4 + 2);
  EXPECT_EQ(dir.Read("EMPTY.FCD"), Lines({"Spanish,English", "*END,*END"}));
}

// `typed` is the name entered at the prompt, which need not be that of the file written.
struct UnreadableCase {
  const char* name;
  const char* typed;
  std::string file;  // CARDS.FCD, "" for none
};

class UnreadableFileTest : public ModifyFlashcardsTest,
                           public ::testing::WithParamInterface<UnreadableCase> {};

// A file that is missing, one that stops in the middle of a card and a name that is not accepted
// all get the same message, one beep and the return to the menu.
TEST_P(UnreadableFileTest, TheMessageAndThreeSecondsThenTheMenuWithNothingSaved) {
  const UnreadableCase& c = GetParam();
  if (!c.file.empty()) dir.Write("CARDS.FCD", c.file);
  std::string message;
  double typed_s = -1, menu_s = -1;
  Choose('2');
  script().When([this] { return Asks("CHARACTERS) ? "); }).Call([&] { typed_s = hb->now(); });
  script().Line(c.typed);
  script().When([this] { return Shows("DOES NOT EXIST"); }).Call([&] { message = Row(17); });
  script().When([this] { return MenuWaits(); }).Call([&] { menu_s = hb->now(); });
  RunToTheMenu();
  EXPECT_EQ(message, Padded("     ********* FILE DOES NOT EXIST"));
  EXPECT_NEAR(menu_s - typed_s, 0.25 + 3, 0.15);
  EXPECT_EQ(kzo_test::Beeps(*hb), 1);
  if (!c.file.empty()) {
    // A file that could not be read to its end must not be written back shortened.
    EXPECT_EQ(dir.Read("CARDS.FCD"), c.file);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFileTest,
                         ::testing::Values(UnreadableCase{"Missing", "nope", ""},
                                           UnreadableCase{"EndsEarly", "cards",
                                                          Lines({"P,A", "Q1,A1", "Q2"})},
                                           UnreadableCase{"BadName", "a.b", ""}),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ModifyFlashcardsTest, FTenLeavesTheFileAsItWas) {
  dir.Write("CARDS.FCD", Lines(CardLines(3)));
  Modify("cards");
  // Side 1 of card 1 is changed and F10 pressed at side 2. The line "too" finishes that input, and
  // neither text may reach the file, so a correction must not be saved before the item is
  // complete.
  AtPage("1");
  Answer("TO QUIT ? ", "changed");
  script().When([this] { return Asks("(A) ? "); });
  PressF10();
  script().Line("too");
  RunResult r = RunFlash();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(dir.Read("CARDS.FCD"), Lines(CardLines(3)));
}

}  // namespace
