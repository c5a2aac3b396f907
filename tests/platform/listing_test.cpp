// The pattern listing as the user sees it on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace {

using platform::BasicError;
using platform::ErrorCode;

// Screen rows read back at their full 80 columns, so expected text is filled up with blanks. A
// longer text would be cut at 80.
std::string Padded(std::string row) {
  row.resize(80, ' ');
  return row;
}

// Places the cursor on row 7, so the directory name lands there and the file names start on row 8.
// The backend must stay declared before the machine, which is built on it.
class ListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.screen().SetMode();
    m.text().Locate(7, 1);
  }
  std::string Row(int row) const { return m.text().ReadRow(row); }
  kzo_test::ScratchDir dir;
  platform::HeadlessBackend hb;
  platform::Machine m{hb};
};

TEST_F(ListingTest, OneNameTakesOneRowThenTheFreeSpace) {
  dir.Write("MATH.FCD", "");
  m.dos().Files("*.FCD");
  EXPECT_EQ(Row(7), Padded(dir.path().string()));
  EXPECT_EQ(Row(8), Padded("MATH    .FCD"));
  // The amount of free space depends on the disk, so only the form of the row is checked: a blank,
  // digits and the words.
  EXPECT_TRUE(std::regex_match(Row(9), std::regex(" [0-9]+ Bytes free *"))) << Row(9);
  EXPECT_EQ(m.text().Row(), 10);
  EXPECT_EQ(m.text().Column(), 1);
}

TEST_F(ListingTest, ALinkOrADirectoryIsNoFileOfTheListing) {
  dir.Write("MATH.FCD", "");
  // One link leads to a real file and the other to nothing. Both match the pattern by name, so
  // they can only be left out because of what they are.
  std::filesystem::create_symlink(dir.path() / "MATH.FCD", dir.path() / "LINK.FCD");
  std::filesystem::create_symlink(dir.path() / "GONE", dir.path() / "DANGLING.FCD");
  std::filesystem::create_directory(dir.path() / "DIR.FCD");
  m.dos().Files("*.FCD");
  EXPECT_EQ(Row(8), Padded("MATH    .FCD"));
  EXPECT_NE(Row(9).find("Bytes free"), std::string::npos);
}

TEST_F(ListingTest, AFullLastRowIsFollowedByAnEmptyRow) {
  // Written out of order to show that the listing sorts. Four names exactly fill a row, and this
  // pushes the free space down to row 10, where a single name leaves it on row 9.
  for (const char* name : {"D.FCD", "B.FCD", "C.FCD", "A.FCD"}) dir.Write(name, "");
  m.dos().Files("*.FCD");
  // A name takes 8 + 4 columns and is followed by 6 blanks, so four need 72. A fifth would end at
  // column 84, past the 80 of the row.
  EXPECT_EQ(Row(8), Padded("A       .FCD      B       .FCD      C       .FCD      D       .FCD"));
  EXPECT_EQ(Row(9), Padded(""));
  EXPECT_NE(Row(10).find("Bytes free"), std::string::npos);
  EXPECT_EQ(m.text().Row(), 11);
}

TEST_F(ListingTest, AFifthNameBeginsTheNextRow) {
  for (const char* name : {"SPANISH.FCD", "GERMAN.FCD", "MATH.FCD", "FRENCH.FCD", "LATIN.FCD"})
    dir.Write(name, "");
  m.dos().Files("*.FCD");
  EXPECT_EQ(Row(8), Padded("FRENCH  .FCD      GERMAN  .FCD      LATIN   .FCD      MATH    .FCD"));
  EXPECT_EQ(Row(9), Padded("SPANISH .FCD"));
  EXPECT_NE(Row(10).find("Bytes free"), std::string::npos);
  EXPECT_EQ(m.text().Row(), 11);
}

TEST_F(ListingTest, TwentyFourNamesFillSixRowsFromRowEight) {
  // Numbering from 10 keeps two digits throughout, so the sorted order is also the order of the
  // numbers. The 24 names fill rows 8 to 13, which leaves row 14 empty.
  for (int i = 0; i < 24; ++i) dir.Write("CARDS" + std::to_string(10 + i) + ".FCD", "");
  m.dos().Files("*.FCD");
  for (int row = 0; row < 6; ++row) {
    std::string want;
    for (int k = 0; k < 4; ++k) want += "CARDS" + std::to_string(10 + 4 * row + k) + " .FCD      ";
    EXPECT_EQ(Row(8 + row), Padded(want)) << "row " << 8 + row;
  }
  EXPECT_EQ(Row(14), Padded(""));
  EXPECT_NE(Row(15).find("Bytes free"), std::string::npos);
  EXPECT_EQ(m.text().Row(), 16);
}

TEST_F(ListingTest, NamesAreListedOnceInUpperCaseAndOnlyWhenTheyFitEightThree) {
  for (const char* name :
       {"math.fcd", "MATH.FCD", "longername.fcd", "notes.txt", "x.fcdx", "a b.fcd"})
    dir.Write(name, "");
  std::filesystem::create_directory(dir.path() / "DIR.FCD");
  m.dos().Files("*.fcd");
  EXPECT_EQ(Row(8), Padded("A B     .FCD      MATH    .FCD"));
  EXPECT_NE(Row(9).find("Bytes free"), std::string::npos);
}

TEST_F(ListingTest, NothingMatchingPrintsTheDirectoryRowThenFileNotFound) {
  dir.Write("NOTES.TXT", "");
  // Caught by hand because the error code is checked as well as the type. The directory row is
  // printed before the error is raised, so the cursor has already moved to row 8.
  try {
    m.dos().Files("*.FCD");
    ADD_FAILURE() << "listed";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), ErrorCode::kFileNotFound);
  }
  EXPECT_EQ(Row(7), Padded(dir.path().string()));
  EXPECT_EQ(Row(8), Padded(""));
  EXPECT_EQ(m.text().Row(), 8);
}

}  // namespace
