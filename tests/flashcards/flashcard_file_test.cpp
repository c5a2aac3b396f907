/*
 * Checks how flashcard files are read, written, named and listed. The load cases run the file
 * functions directly in a small program on the machine: a file is loaded into a set, the set is
 * saved under a second name, and the bytes are compared with a table. The list cases instead run
 * the whole trainer, open the drill with choice 3 and compare the screen with rows computed from
 * the number of files.
 */
#include "flashcards/flashcard_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flashcards/flash_state.h"
#include "tests/flashcards/flash_fixture.h"

namespace {

using flash_test::Lines;
using flash_test::Padded;
using platform::Machine;

// "Q1,A1" ... for cards from..to.
std::vector<std::string> Cards(int from, int to) {
  std::vector<std::string> lines;
  for (int k = from; k <= to; ++k)
    lines.push_back("Q" + std::to_string(k) + ",A" + std::to_string(k));
  return lines;
}

// Takes the first list by value so that it can be extended and returned. Nested calls build title
// line, cards and end line in that order.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One input file and what must come of it. The name becomes part of the test's name, so it has to
// be unique and made of letters and digits.
struct LoadCase {
  const char* name;
  std::string file;
  // Cards count from 1, so this is the number of cards plus one: 1 for an empty set, 101 for a
  // full one.
  int next_free;
  std::string saved;  // the set saved again
  // Empty means that the load ends without an error.
  const char* error = "";
};

const std::vector<LoadCase>& LoadCases() {
  // Expected values follow from taking the fields two at a time, whatever the line breaks. In
  // ThreeFields the pairs are P,A then X,Y then Z,*END, and the last *END has no partner: two
  // cards are kept, next_free is 3 and the load reports the end of the file.
  static const std::vector<LoadCase> cases = {
      {"NoCards", Lines({"Spanish,English", "*END,*END"}), 1,
       Lines({"Spanish,English", "*END,*END"})},
      {"BothSidesEmpty", Lines({"Spanish,English", ",", "*END,*END"}), 2,
       Lines({"Spanish,English", ",", "*END,*END"})},
      // The 100th card ends the load: no end line is looked for.
      {"HundredCardsWithoutEndLine", Lines(Join({"P,A"}, Cards(1, 100))), 101,
       Lines(Join(Join({"P,A"}, Cards(1, 100)), {"*END,*END"}))},
      {"HundredAndOneCards", Lines(Join(Join({"P,A"}, Cards(1, 101)), {"*END,*END"})), 101,
       Lines(Join(Join({"P,A"}, Cards(1, 100)), {"*END,*END"}))},
      {"SideTwoEndIsACardSide", Lines({"P,A", "X,*END", "*END,*END"}), 2,
       Lines({"P,A", "X,*END", "*END,*END"})},
      {"LowerCaseEndIsACardSide", Lines({"P,A", "*end,Y", "*END,*END"}), 2,
       Lines({"P,A", "*end,Y", "*END,*END"})},
      {"EndWithAnySecondField", Lines({"P,A", "X,Y", "*END,whatever"}), 2,
       Lines({"P,A", "X,Y", "*END,*END"})},
      {"LineFeedsAlone", "P,A\nX,Y\n*END,*END\n", 2, Lines({"P,A", "X,Y", "*END,*END"})},
      {"CarriageReturnsAlone", "P,A\rX,Y\r*END,*END\r", 2, Lines({"P,A", "X,Y", "*END,*END"})},
      // Fields are one stream: a line of three and a line of one make two cards.
      {"ThreeFieldsThenOne", Lines({"P,A", "X,Y,Z", "W", "*END,*END"}), 3,
       Lines({"P,A", "X,Y", "Z,W", "*END,*END"})},
      // Three fields alone shift the end line, whose second field then is missing.
      {"ThreeFields", Lines({"P,A", "X,Y,Z", "*END,*END"}), 3,
       Lines({"P,A", "X,Y", "Z,*END", "*END,*END"}), "Input past end of file"},
      // A quote is an ordinary character.
      {"Quotes", Lines({"P,A", "\"X,Y\"", "*END,*END"}), 2, Lines({"P,A", "\"X,Y\"", "*END,*END"})},
      // The old runtime's longest text: the rest of the field is skipped.
      {"FieldOf40000Characters", Lines({"P,A", std::string(40000, 'X') + ",B", "*END,*END"}), 2,
       Lines({"P,A", std::string(32767, 'X') + ",B", "*END,*END"})},
      {"EndsBeforeItsEndLine", Lines({"P,A", "X,Y", "V"}), 2, Lines({"P,A", "X,Y", "*END,*END"}),
       "Input past end of file"},
  };
  return cases;
}

class LoadSaveTest : public flash_test::FlashMachine,
                     public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadSaveTest, LoadsTheCardsAndSavesThemBack) {
  const LoadCase& c = GetParam();
  dir.Write("IN.FCD", c.file);
  // No load yields -1, so a body that never ran cannot pass.
  int next_free = -1;
  std::string error;
  platform::RunResult r = machine->Run([&](Machine& m) {
    flashcards::FlashcardSet set;
    platform::TextReader file(m, "IN.FCD");
    // The error is caught inside the program, with the set declared outside the try, so that the
    // cards read before a failure can still be counted and saved.
    try {
      flashcards::LoadFlashcardFile(set, file);
    } catch (const platform::BasicError& e) {
      error = e.what();
    }
    m.dos().CloseAll();
    next_free = set.next_free;
    // A separate name proves that the bytes compared come from the save and not from the input.
    set.file_name = "OUT.FCD";
    flashcards::SaveFlashcardFile(m, set);
  });
  EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kEnded) << r.message;
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(next_free, c.next_free);
  EXPECT_EQ(dir.Read("OUT.FCD"), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadSaveTest, ::testing::ValuesIn(LoadCases()),
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                           return std::string(info.param.name);
                         });

// The function only changes case and appends. An empty name or one with a point is not refused
// here.
TEST(FlashcardFileNameTest, UpperCaseAndTheExtension) {
  EXPECT_EQ(flashcards::FlashcardFileName("Spanish"), "SPANISH.FCD");
  EXPECT_EQ(flashcards::FlashcardFileName(""), ".FCD");
  EXPECT_EQ(flashcards::FlashcardFileName("a.b"), "A.B.FCD");
}

// A01, A02 ...: names that list in their order.
std::string ListedName(int i) {
  // Two digits with a leading zero keep text order equal to number order, A02 before A10. This
  // holds for numbers up to 99.
  return std::string("A") + static_cast<char>('0' + i / 10) + static_cast<char>('0' + i % 10);
}

// The file list heads the drill's screen, which then asks for a name on row 15.
class FileListTest : public flash_test::FlashMachine, public ::testing::WithParamInterface<int> {
 protected:
  // Rows 5 to 16 with `files` names A01, A02 ... listed.
  static std::vector<std::string> ExpectedRows(int files) {
    // Has 31 entries so that the index is the screen row itself, with entry 0 unused.
    std::vector<std::string> rows(31, std::string(80, ' '));
    rows[5] = Padded("     ***** Current Flashcard Files:");
    for (int i = 0; i < files; ++i) {
      // Four names fill a row from row 8 on, 18 columns apart. Index 23 is the last on row 13 and
      // loses its extension, index 24 opens row 14 with .FCD, and index 28 lands on row 15.
      const int row = 8 + i / 4;
      // Up to row 13 the point and extension are blanked.
      const std::string entry = ListedName(i + 1) + "     " + (row <= 13 ? "    " : ".FCD");
      rows[row].replace(18 * (i % 4), entry.size(), entry);
    }
    const std::string prompt = "     ENTER THE NAME OF THE FLASHCARD FILE ? ";
    // Written after the names because the prompt covers what the list put there: with 29 files,
    // A29 disappears under it.
    rows[15].replace(0, prompt.size(), prompt);
    return std::vector<std::string>(rows.begin() + 5, rows.begin() + 17);
  }
};

TEST_P(FileListTest, NamesWithoutExtensionFourToARowUnderTheHeading) {
  const int files = GetParam();
  for (int i = 1; i <= files; ++i) {
    dir.Write(ListedName(i) + ".FCD", Lines({"P,A", "*END,*END"}));
  }
  // The expected rows have no entry for this file, so listing another extension fails the test.
  dir.Write("OTHER.TXT", "");
  std::vector<std::string> rows;
  std::vector<int> heading_colours;
  Choose('3');
  script().When([this] { return Asks("FILE ? "); }).Call([&] {
    for (int row = 5; row <= 16; ++row) rows.push_back(Row(row));
    // Column 10 holds the last asterisk of the heading, a cell with pixels to take a colour from.
    heading_colours = CellColours(5, 10);
  });
  PressF10();
  script().Key('\r');
  RunFlash();
  EXPECT_EQ(rows, ExpectedRows(files));
  EXPECT_EQ(heading_colours, std::vector<int>{14});
}

// No file, one, the first on a second row, the last that fits through row 13, the first on row 14,
// and the first that reaches the prompt's row.
INSTANTIATE_TEST_SUITE_P(Counts, FileListTest, ::testing::Values(0, 1, 5, 24, 25, 29));

}  // namespace
