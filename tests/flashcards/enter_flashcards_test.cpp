/*
 * Plays a user who creates or extends a flashcard file through the main menu's choice 1, and
 * checks the saved bytes, the prompts on the screen and the beeps. The helper calls run nothing
 * themselves: they queue waits and keys in the order in which the program will ask, and
 * RunToTheMenu or RunFlash then plays the whole queue. Expectations therefore stand after the run,
 * while screen rows are copied by a Call queued at the prompt concerned, because later steps
 * change the screen. ScreenRows puts screen row n at index n - 1, whereas Row takes the row number
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/flashcards/flash_fixture.h"

namespace {

using flash_test::Lines;
using flash_test::Padded;
using platform::RunResult;

// Words the entry dialogue as steps, to be queued as Create, Titles, any number of Card calls and
// then End. A set that is full gets no End, since the program stops asking by itself.
class EnterFlashcardsTest : public flash_test::FlashMachine {
 public:
  // Choice 1 and the file's name.
  void Create(const std::string& name) {
    Choose('1');
    Answer("CHARACTERS) ? ", name);
  }
  void Titles(const std::string& title1, const std::string& title2) {
    Answer("Enter side 1 Title? ", title1);
    Answer("Enter side 2 Title? ", title2);
    // Side 2's prompt quotes this title, so Card needs it to recognise the prompt. It is stored
    // when the step is queued, not when the title is typed, so Titles must be called before Card.
    title2_ = title2;
  }
  void Card(const std::string& side1, const std::string& side2) {
    Answer("TO QUIT ? ", side1);
    Answer(title2_ + ") ? ", side2);
  }
  // Typed in lower case on purpose: the end mark counts in either case here, though the file gets
  // it as *END.
  void End() { Answer("TO QUIT ? ", "*end"); }

 private:
  std::string title2_;
};

TEST_F(EnterFlashcardsTest, TheScreenAsksForTheNameUnderTheFileList) {
  dir.Write("OLD.FCD", Lines({"A,B", "*END,*END"}));
  std::vector<std::string> rows;
  Choose('1');
  // The lambda fills a local by reference, which works because RunFlash plays the script before
  // the test returns.
  script().When([this] { return Asks("CHARACTERS) ? "); }).Call([&] { rows = ScreenRows(); });
  // F10 and Enter leave straight from the prompt, so the menu's 9 is not queued and RunFlash is
  // called directly.
  PressF10();
  script().Key('\r');
  RunFlash();
  // Stops the test if the capture never ran, because the indexing below would then read past an
  // empty vector.
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows[1], Padded(std::string(23, ' ') + "     CREATE A NEW FLASHCARD DISK FILE"));
  EXPECT_EQ(rows[4], Padded("     ***** Current Flashcard Files:"));
  EXPECT_EQ(rows[7], Padded("OLD"));
  EXPECT_EQ(rows[14], Padded("     ENTER THE NAME OF THE FLASHCARD FILE YOU WISH TO CREATE"));
  EXPECT_EQ(rows[15], Padded("    i.e. 'SPANISH' (100 8 CHARACTERS) ? "));
}

// A set without cards is still written. The name goes to upper case and gets its extension, while
// the titles keep their case.
TEST_F(EnterFlashcardsTest, EndAtOnceSavesTheTitleLineAndTheEndLine) {
  Create("spanish");
  Titles("Spanish", "English");
  End();
  RunToTheMenu();
  EXPECT_EQ(dir.Read("SPANISH.FCD"), Lines({"Spanish,English", "*END,*END"}));
}

TEST_F(EnterFlashcardsTest, TwoCardsKeepTheTitlesAsTypedAndTheSidesInUpperCase) {
  std::vector<std::string> rows;
  Create("Spanish");
  Titles("Spanish words", "in English");
  Card("hola", "hello");
  // The second card is spelled out instead of using Card, so that the capture fits between the
  // side 2 prompt and its answer. Row 24 therefore shows no "cat" yet.
  Answer("TO QUIT ? ", "gato");
  script().When([this] { return Asks("in English) ? "); }).Call([&] { rows = ScreenRows(); });
  script().Line("cat");
  End();
  RunToTheMenu();
  EXPECT_EQ(dir.Read("SPANISH.FCD"),
            Lines({"Spanish words,in English", "HOLA,HELLO", "GATO,CAT", "*END,*END"}));
  // Each prompt follows the line before it: the titles on rows 17 and 18, then three rows a
  // card.
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 16, rows.begin() + 24),
            (std::vector<std::string>{
                Padded("     Enter side 1 Title? Spanish words"),
                Padded("     Enter side 2 Title? in English"),
                Padded("     ENTER SIDE 1 OF FLASHCARD (Spanish words) "),
                Padded("         OR '*END' TO QUIT ? hola"),
                Padded("     ENTER SIDE 2 OF FLASHCARD (in English) ? hello"),
                Padded("     ENTER SIDE 1 OF FLASHCARD (Spanish words) "),
                Padded("         OR '*END' TO QUIT ? gato"),
                Padded("     ENTER SIDE 2 OF FLASHCARD (in English) ? "),
            }));
}

// The prompt up to the bracket takes 32 columns and the titles 52 and 53, so 84 and 85 would pass
// column 80 and the title moves down whole. Behind the shorter title prompts of 25 columns they
// still fit, at 77 and 78, so the titles keep rows 17 and 18 and the card starts on row 19.
TEST_F(EnterFlashcardsTest, ATitleThatDoesNotFitBehindTheSidePromptStartsTheNextRow) {
  const std::string title1 = "Spanish words as they are written in the old grammar";
  const std::string title2 = "English words as they are spoken in the whole country";
  std::vector<std::string> rows;
  Create("spanish");
  Titles(title1, title2);
  Answer("TO QUIT ? ", "hola");
  script().When([&] { return Asks(title2 + ") ? "); }).Call([&] { rows = ScreenRows(); });
  script().Line("hello");
  End();
  RunToTheMenu();
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 18, rows.begin() + 23),
            (std::vector<std::string>{
                Padded("     ENTER SIDE 1 OF FLASHCARD ("),
                Padded(title1 + ") "),
                Padded("         OR '*END' TO QUIT ? hola"),
                Padded("     ENTER SIDE 2 OF FLASHCARD ("),
                Padded(title2 + ") ? "),
            }));
  EXPECT_EQ(dir.Read("SPANISH.FCD"), Lines({title1 + "," + title2, "HOLA,HELLO", "*END,*END"}));
}

// Only side 1 is tested for the end mark. As side 2 it becomes an ordinary card side, and empty
// sides make a card too: two of them are saved as a lone comma.
TEST_F(EnterFlashcardsTest, EmptySidesAndAnEndAsSideTwoAreStoredAsTyped) {
  Create("odd");
  Titles("One", "Two");
  Card("", "");
  Card("x", "*end");
  Card("", "y");
  End();
  RunToTheMenu();
  EXPECT_EQ(dir.Read("ODD.FCD"), Lines({"One,Two", ",", "X,*END", ",Y", "*END,*END"}));
}

TEST_F(EnterFlashcardsTest, ACommaIsRefusedWithRedoFromStartAndTheLineAskedAgain) {
  std::vector<std::string> rows;
  Create("commas");
  Titles("One", "Two");
  Answer("TO QUIT ? ", "a,b");
  // After a refusal only a bare "? " is printed, not the full prompt. Asks compares just the cells
  // behind the cursor, so "? " matches with the cursor in column 3 of row 22.
  script().When([this] { return Asks("TO QUIT ? ") || Asks("? "); }).Call([&] {
    rows = {Row(19), Row(20), Row(21), Row(22)};
  });
  script().Line("ab");
  // Side 1 was already answered by the repeated line, so only side 2 is left and Card cannot be
  // used.
  Answer("Two) ? ", "c");
  End();
  RunToTheMenu();
  EXPECT_EQ(rows, (std::vector<std::string>{Padded("     ENTER SIDE 1 OF FLASHCARD (One) "),
                                            Padded("         OR '*END' TO QUIT ? a,b"),
                                            Padded("Redo from start"), Padded("? ")}));
  EXPECT_EQ(dir.Read("COMMAS.FCD"), Lines({"One,Two", "AB,C", "*END,*END"}));
}

// No End is queued: after card 100 the program must save and return to the menu unasked. If it
// asked for a card 101, the wait for the menu would not be met.
TEST_F(EnterFlashcardsTest, TheHundredthCardSavesTheSetAtOnce) {
  Create("full");
  Titles("Q", "A");
  std::vector<std::string> lines = {"Q,A"};
  for (int k = 1; k <= 100; ++k) {
    Card("q" + std::to_string(k), "a" + std::to_string(k));
    lines.push_back("Q" + std::to_string(k) + ",A" + std::to_string(k));
  }
  lines.push_back("*END,*END");
  RunToTheMenu();
  EXPECT_EQ(dir.Read("FULL.FCD"), Lines(lines));
}

TEST_F(EnterFlashcardsTest, AddingPutsTheNewCardsAfterTheOldUnderTheNewTitles) {
  dir.Write("WORDS.FCD", Lines({"Old 1,Old 2", "HOLA,HELLO", "GATO,CAT", "*END,*END"}));
  std::vector<std::string> rows;
  Create("words");
  // Row 16 still holds the typed name, and the warning and question follow on rows 18 and 19 after
  // a blank row.
  script().When([this] { return Asks("(Y OR N) ? "); }).Call([&] {
    rows = {Row(16), Row(17), Row(18), Row(19)};
  });
  script().Line("y");
  Titles("New 1", "New 2");
  Card("perro", "dog");
  End();
  RunToTheMenu();
  EXPECT_EQ(rows, (std::vector<std::string>{
                      Padded("    i.e. 'SPANISH' (100 8 CHARACTERS) ? words"), Padded(""),
                      Padded("     ************  FILE ALREADY EXISTS!"),
                      Padded("        DO YOU WISH TO ADD TO AN EXISTING FILE (Y OR N) ? ")}));
  // The one beep belongs to the warning that the file exists.
  EXPECT_EQ(kzo_test::Beeps(*hb), 1);
  EXPECT_EQ(dir.Read("WORDS.FCD"),
            Lines({"New 1,New 2", "HOLA,HELLO", "GATO,CAT", "PERRO,DOG", "*END,*END"}));
}

TEST_F(EnterFlashcardsTest, AddingToAHundredCardsAsksOnlyForTheTitles) {
  std::vector<std::string> lines = {"P,A"};
  for (int k = 1; k <= 100; ++k)
    lines.push_back("Q" + std::to_string(k) + ",A" + std::to_string(k));
  lines.push_back("*END,*END");
  dir.Write("FULL.FCD", Lines(lines));
  Create("full");
  Answer("(Y OR N) ? ", "Y");
  Titles("New 1", "New 2");
  RunToTheMenu();
  lines[0] = "New 1,New 2";
  EXPECT_EQ(dir.Read("FULL.FCD"), Lines(lines));
  EXPECT_FALSE(Shows("ENTER SIDE 1"));
}

// An empty answer and "x" are each refused and the question is put again two rows further down, on
// rows 19, 21 and 23. A lower case "n" then returns to the menu without writing.
TEST_F(EnterFlashcardsTest, NoLeavesTheFileAsItWasAndOtherAnswersAskTheQuestionAgain) {
  const std::string old = Lines({"P,A", "HOLA,HELLO", "*END,*END"});
  dir.Write("WORDS.FCD", old);
  std::vector<std::string> rows;
  Create("words");
  Answer("(Y OR N) ? ", "");
  Answer("(Y OR N) ? ", "x");
  script().When([this] { return Asks("(Y OR N) ? "); }).Call([&] {
    rows = {Row(19), Row(20), Row(21), Row(22), Row(23)};
  });
  script().Line("n");
  RunToTheMenu();
  const std::string question = "        DO YOU WISH TO ADD TO AN EXISTING FILE (Y OR N) ? ";
  const std::string refused = "     INVALID RESPONSE - (Y OR N) ";
  EXPECT_EQ(rows,
            (std::vector<std::string>{Padded(question), Padded(refused), Padded(question + "x"),
                                      Padded(refused), Padded(question)}));
  // One beep for the existing file and one for each of the two refused answers.
  EXPECT_EQ(kzo_test::Beeps(*hb), 3);
  EXPECT_EQ(dir.Read("WORDS.FCD"), old);
}

// GATO has no second side when the file ends, so this half card is dropped and PERRO takes its
// place. The failed read neither stops the adding nor loses HOLA.
TEST_F(EnterFlashcardsTest, AddingToAFileThatEndsEarlyKeepsTheCardsReadSoFar) {
  dir.Write("WORDS.FCD", Lines({"P,A", "HOLA,HELLO", "GATO"}));
  Create("words");
  Answer("(Y OR N) ? ", "y");
  Titles("P", "A");
  Card("perro", "dog");
  End();
  RunToTheMenu();
  EXPECT_EQ(dir.Read("WORDS.FCD"), Lines({"P,A", "HOLA,HELLO", "PERRO,DOG", "*END,*END"}));
}

// A card already typed is not in the file until the set is finished, so leaving here loses PERRO
// and keeps the old bytes.
TEST_F(EnterFlashcardsTest, FTenInTheMiddleLeavesTheFileAsItWas) {
  const std::string old = Lines({"P,A", "HOLA,HELLO", "*END,*END"});
  dir.Write("WORDS.FCD", old);
  Create("words");
  Answer("(Y OR N) ? ", "y");
  Titles("P", "A");
  Card("perro", "dog");
  // A wait with no action of its own holds F10 back until the second card's prompt stands.
  script().When([this] { return Asks("TO QUIT ? "); });
  PressF10();
  script().Line("gato");
  RunResult r = RunFlash();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(dir.Read("WORDS.FCD"), old);
  EXPECT_FALSE(dir.Has("NEW.FCD"));
}

TEST_F(EnterFlashcardsTest, PromptsPastRow30ScrollTheScreen) {
  std::vector<std::string> rows;
  Create("many");
  Titles("One", "Two");
  // Card k starts on row 19 + 3(k - 1), so card 5 would start on row 31. After five rows of
  // scrolling, old row r is found at index r - 6: the name prompt of row 15 at 9, card 5 at 25 and
  // the waiting prompt of row 35 at 29.
  for (int k = 1; k <= 5; ++k) Card("q" + std::to_string(k), "a" + std::to_string(k));
  script().When([this] { return Asks("TO QUIT ? "); }).Call([&] { rows = ScreenRows(); });
  End();
  RunToTheMenu();
  ASSERT_EQ(rows.size(), 30u);
  // Card 5 took rows 31 to 33 and card 6 asks on rows 34 and 35: five rows scrolled away.
  EXPECT_EQ(rows[9], Padded("     ENTER THE NAME OF THE FLASHCARD FILE YOU WISH TO CREATE"));
  EXPECT_EQ(rows[10], Padded("    i.e. 'SPANISH' (100 8 CHARACTERS) ? many"));
  EXPECT_EQ(rows[25], Padded("     ENTER SIDE 1 OF FLASHCARD (One) "));
  EXPECT_EQ(rows[26], Padded("         OR '*END' TO QUIT ? q5"));
  EXPECT_EQ(rows[27], Padded("     ENTER SIDE 2 OF FLASHCARD (Two) ? a5"));
  EXPECT_EQ(rows[28], Padded("     ENTER SIDE 1 OF FLASHCARD (One) "));
  EXPECT_EQ(rows[29], Padded("         OR '*END' TO QUIT ? "));
}

TEST_F(EnterFlashcardsTest, ANameTheServicesRefuseOrAFileThatCannotBeReadIsAskedForAgain) {
  // A directory of that name makes X.FCD exist and yet be unreadable as a file.
  std::filesystem::create_directory(dir.path() / "X.FCD");
  std::vector<std::string> rows;
  Create("a.b");
  // Both names lead straight back to the name prompt, with no question about adding to a file.
  // Each new request takes two rows, so the answers stand on rows 16, 18 and 20.
  Answer("CHARACTERS) ? ", "x");
  script().When([this] { return Asks("CHARACTERS) ? "); }).Call([&] {
    rows = {Row(16), Row(17), Row(18), Row(19), Row(20)};
  });
  script().Line("good");
  Titles("One", "Two");
  Card("q", "a");
  End();
  RunToTheMenu();
  const std::string name_row = "    i.e. 'SPANISH' (100 8 CHARACTERS) ? ";
  const std::string name_line = "     ENTER THE NAME OF THE FLASHCARD FILE YOU WISH TO CREATE";
  EXPECT_EQ(rows, (std::vector<std::string>{Padded(name_row + "a.b"), Padded(name_line),
                                            Padded(name_row + "x"), Padded(name_line),
                                            Padded(name_row)}));
  // One beep for each refused name.
  EXPECT_EQ(kzo_test::Beeps(*hb), 2);
  EXPECT_EQ(dir.Read("GOOD.FCD"), Lines({"One,Two", "Q,A", "*END,*END"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "X.FCD"));
}

}  // namespace
