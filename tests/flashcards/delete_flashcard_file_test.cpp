/*
 * Plays menu choice 4 through a scripted user who names a flashcard file and answers the
 * confirmation, then checks the screen and the directory. A test queues its typing and its looks
 * at the screen in the order the program will reach them, and the closing RunToTheMenu or RunFlash
 * call works through that queue. What a look stores in a local variable may therefore be read only
 * after that call. The parameterized test tries names that must leave the directory as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/flashcards/flash_fixture.h"

namespace {

using flash_test::Lines;
using flash_test::Padded;
using platform::RunResult;

constexpr const char* kConfirm = "        PLEASE CONFIRM (Y OR N) ? ";

class DeleteFlashcardFileTest : public flash_test::FlashMachine {
 public:
  // A test below expects this file to survive the deletion of SPANISHW.FCD, so a match on the
  // shorter name would show up.
  DeleteFlashcardFileTest() { dir.Write("SPANISH.FCD", Lines({"P,A", "HOLA,HELLO", "*END,*END"})); }

  // Stops short of the confirmation; the caller must queue the answer to it.
  void Delete(const std::string& name) {
    Choose('4');
    Answer("CHARACTERS) ? ", name);
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.insert(e.path().filename().string());
    return names;
  }
};

TEST_F(DeleteFlashcardFileTest, TheConfirmationNamesTheFileWithItsExtensionAndYesDeletesIt) {
  std::vector<std::string> rows;
  Delete("Spanish");
  // Copied while the question waits, because the returning menu replaces these rows. rows counts
  // from 0 and Row from 1, so rows[18] is what the next test reads as Row(19).
  script().When([this] { return Asks("(Y OR N) ? "); }).Call([&] { rows = ScreenRows(); });
  script().Line("y");
  RunToTheMenu();
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows[1], Padded(std::string(22, ' ') + "DELETE AN OLD FLASHCARD DISK FILE"));
  EXPECT_EQ(rows[7], Padded("SPANISH"));
  EXPECT_EQ(rows[14], Padded("     ENTER THE NAME OF THE FLASHCARD FILE YOU WISH TO DELETE"));
  EXPECT_EQ(rows[15], Padded("         i.e. 'SPANISH' (100 8 CHARACTERS) ? Spanish"));
  EXPECT_EQ(rows[16], Padded(""));
  EXPECT_EQ(rows[17],
            Padded("     ************  ARE YOU SURE THAT YOU WANT TO DELETE SPANISH.FCD"));
  EXPECT_EQ(rows[18], Padded(kConfirm));
  EXPECT_FALSE(dir.Has("SPANISH.FCD"));
}

TEST_F(DeleteFlashcardFileTest, NoKeepsTheFileAndOtherAnswersAskWithTheQuestionMarkAlone) {
  std::vector<std::string> rows;
  std::string listed_after;
  Delete("spanish");
  // An empty line and an x are each refused: the refusals stand on rows 20 and 22, and the prompts
  // after them shrink to the bare question mark on rows 21 and 23.
  Answer("(Y OR N) ? ", "");
  Answer("? ", "x");
  script().When([this] { return Asks("? "); }).Call([&] {
    rows = {Row(19), Row(20), Row(21), Row(22), Row(23)};
  });
  script().Line("n");
  // The file is still there for the next choice: the drill lists and opens it.
  Choose('3');
  script().When([this] { return Asks("FILE ? "); }).Call([&] { listed_after = Row(8); });
  PressF10();
  script().Key('\r');
  RunFlash();
  const std::string refused = "     INVALID RESPONSE - (Y OR N) ";
  EXPECT_EQ(rows, (std::vector<std::string>{Padded(kConfirm), Padded(refused), Padded("? x"),
                                            Padded(refused), Padded("? ")}));
  EXPECT_EQ(kzo_test::Beeps(*hb), 2);
  EXPECT_TRUE(dir.Has("SPANISH.FCD"));
  EXPECT_EQ(listed_after, Padded("SPANISH"));
}

TEST_F(DeleteFlashcardFileTest, ALongNameReachesTheFileOfItsFirstEightCharacters) {
  dir.Write("SPANISHW.FCD", Lines({"P,A", "*END,*END"}));
  std::string confirmation;
  Delete("spanishwords");
  script().When([this] { return Asks("(Y OR N) ? "); }).Call([&] { confirmation = Row(18); });
  script().Line("Y");
  RunToTheMenu();
  // The message still fits, with 56 columns up to the name and 16 for SPANISHWORDS.FCD making 72
  // of 80. It names the file as typed, in capitals, although the one deleted is SPANISHW.FCD.
  EXPECT_EQ(confirmation,
            Padded("     ************  ARE YOU SURE THAT YOU WANT TO DELETE SPANISHWORDS.FCD"));
  EXPECT_FALSE(dir.Has("SPANISHW.FCD"));
  EXPECT_TRUE(dir.Has("SPANISH.FCD"));
}

TEST_F(DeleteFlashcardFileTest, ANameThatDoesNotFitBehindTheQuestionStartsTheNextRow) {
  dir.Write("SPANISHW.FCD", Lines({"P,A", "*END,*END"}));
  std::vector<std::string> rows;
  Delete("spanishwordsforbeginners");
  // The 56 columns before the name and its 28 with the extension would need 84, so the name moves
  // to row 19 and the question to row 20.
  script().When([this] { return Asks("(Y OR N) ? "); }).Call([&] {
    rows = {Row(18), Row(19), Row(20)};
  });
  script().Line("y");
  RunToTheMenu();
  EXPECT_EQ(rows, (std::vector<std::string>{
                      Padded("     ************  ARE YOU SURE THAT YOU WANT TO DELETE"),
                      Padded("SPANISHWORDSFORBEGINNERS.FCD"), Padded(kConfirm)}));
  EXPECT_FALSE(dir.Has("SPANISHW.FCD"));
}

TEST_F(DeleteFlashcardFileTest, AfterYesTheNextFileListNoLongerNamesTheFile) {
  dir.Write("GERMAN.FCD", Lines({"P,A", "*END,*END"}));
  std::string listed_before, listed_after;
  Delete("spanish");
  script().When([this] { return Asks("(Y OR N) ? "); }).Call([&] { listed_before = Row(8); });
  script().Line("y");
  Choose('4');
  script().When([this] { return Asks("CHARACTERS) ? "); }).Call([&] { listed_after = Row(8); });
  PressF10();
  script().Key('\r');
  RunFlash();
  EXPECT_EQ(listed_before, Padded("GERMAN            SPANISH"));
  EXPECT_EQ(listed_after, Padded("GERMAN"));
}

TEST_F(DeleteFlashcardFileTest, TheMathDrillsFileIsDeletedLikeAnyOther) {
  dir.Write("MATH.FCD", Lines({"PROBLEM,ANSWER", "7+3,10", "*END,*END"}));
  Delete("math");
  Answer("(Y OR N) ? ", "y");
  RunToTheMenu();
  EXPECT_FALSE(dir.Has("MATH.FCD"));
}

class NothingDeletedTest : public DeleteFlashcardFileTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(NothingDeletedTest, NoOrdinaryFlashcardFileOfThatNameGivesTheMessageAndTheMenu) {
  // Near misses for the names tried: a file with another extension, one whose extension merely
  // begins with FCD, and a directory that bears the very name X.FCD.
  dir.Write("KZOMENU.DAT", std::string(48, ' '));
  dir.Write("KZOMENU.FCDX", "");
  std::filesystem::create_directory(dir.path() / "X.FCD");
  const std::set<std::string> before = Entries();
  std::string message;
  double typed_s = -1, menu_s = -1;
  Choose('4');
  // The clock is read while the name question waits, so the interval checked below covers the
  // typing, the message and the return to the menu.
  script().When([this] { return Asks("CHARACTERS) ? "); }).Call([&] { typed_s = hb->now(); });
  script().Line(GetParam());
  script().When([this] { return Shows("DOES NOT EXIST"); }).Call([&] { message = Row(17); });
  script().When([this] { return MenuWaits(); }).Call([&] { menu_s = hb->now(); });
  RunToTheMenu();
  EXPECT_EQ(message, Padded("     ********* FILE DOES NOT EXIST"));
  // The menu must be back between 3.10 and 3.40 seconds after that reading.
  EXPECT_NEAR(menu_s - typed_s, 0.25 + 3, 0.15);
  EXPECT_FALSE(Shows("ARE YOU SURE"));
  // Catches an entry that was created or renamed as well as one that was deleted.
  EXPECT_EQ(Entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Names, NothingDeletedTest,
                         ::testing::Values("nope", "KZOMENU", "KZOMENU.DAT", "*", "../X", "", "x",
                                           "KZOMENU.FCDX"));

}  // namespace
