/*
 * Calls InsertSorted and DeleteByCopy directly on a headless machine, without the menu screen, and
 * checks the bytes they leave in KZOMENU.DAT. Each test writes a list into its scratch directory,
 * makes one change and reads the file back. The first 48 bytes are a header that must come through
 * unchanged, and the temporary file KZOMENU.TMP must be gone after a delete.
 */
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "tests/menu/menu_test_support.h"

namespace {

using menu_test::Descriptions;
using menu_test::Item;
using menu_test::ListFile;

class ListFileTest : public ::testing::Test {
 protected:
  kzo_test::ScratchDir dir;
  platform::HeadlessBackend hb;
  platform::Machine machine{hb};

  // Only the order of the descriptions matters to these tests, so every item gets the same type
  // and name.
  void WriteList(const std::vector<std::string>& descriptions) {
    std::vector<Item> items;
    for (const std::string& d : descriptions) items.push_back({"EXE", d, "X"});
    dir.Write("KZOMENU.DAT", ListFile(items));
  }
  std::vector<std::string> List() const { return Descriptions(dir.Read("KZOMENU.DAT")); }
};

TEST_F(ListFileTest, ANewItemGoesBehindTheLastOneThatIsNotGreater) {
  struct Case {
    std::vector<std::string> before;
    std::string description;
    std::vector<std::string> after;
  };
  // The scan runs from the end of the list. For Bravo it passes Yankee, which is greater, stops at
  // Alpha and writes behind it, never looking at Zulu. CHESS goes behind CHESS CLOCK because only
  // its five characters are compared, and those are equal.
  const Case cases[] = {
      {{}, "Chess", {"Chess"}},
      {{"Alpha", "Chess", "Delta"}, "Chess", {"Alpha", "Chess", "Chess", "Delta"}},
      {{"Alpha", "Chess", "Delta"}, "chess", {"Alpha", "Chess", "chess", "Delta"}},
      {{"Beta", "Gamma"}, "Alpha", {"Alpha", "Beta", "Gamma"}},
      {{"Beta", "Gamma"}, "Zulu", {"Beta", "Gamma", "Zulu"}},
      {{"CHESS CLOCK"}, "CHESS", {"CHESS CLOCK", "CHESS"}},
      // First-run items are not sorted: the scan stops at the first one not greater.
      {{"Zulu", "Alpha", "Yankee"}, "Bravo", {"Zulu", "Alpha", "Bravo", "Yankee"}},
  };
  for (const Case& c : cases) {
    WriteList(c.before);
    InsertSorted(machine, c.description, "NEW", "USR", "USR");
    EXPECT_EQ(List(), c.after) << c.description;
  }
}

TEST_F(ListFileTest, AnInstalledDescriptionComparesWithItsWholeFieldAndGoesBeforeALongerOne) {
  WriteList({"CHESS CLOCK"});
  // Padded to 30 characters, the key has a blank where CHESS CLOCK has a C, so the stored item is
  // greater and the new one goes before it.
  InsertSorted(machine, Field("CHESS", 30), "KZOCHESS.EXE", "EXE", "SWR");
  EXPECT_EQ(List(), (std::vector<std::string>{"CHESS", "CHESS CLOCK"}));
  MenuItemFields added = ReadItemRecord(dir.Read("KZOMENU.DAT").substr(48, 48));
  EXPECT_EQ(added.type, "EXE");
  EXPECT_EQ(added.source, "SWR");
  EXPECT_EQ(added.name, "KZOCHESS");
}

TEST_F(ListFileTest, InsertingIntoAListOfOnlyItsHeaderWritesRecordTwo) {
  // A header of letters instead of blanks shows that the header is kept as it was and not written
  // anew.
  dir.Write("KZOMENU.DAT", std::string(48, 'h'));
  InsertSorted(machine, "Chess", "CHESS", "KZO", "USR");
  std::string file = dir.Read("KZOMENU.DAT");
  EXPECT_EQ(file, std::string(48, 'h') + MenuItemRecord("KZO", "USR", "Chess", "CHESS"));
}

TEST_F(ListFileTest, DeletingAnItemKeepsTheHeaderTheOrderAndTheRecordsBehindFortyOne) {
  std::string header(48, 'h');
  std::string file = header;
  // 42 items and the header make 43 records, more than the menu shows. After the delete 42 records
  // must be left, the last of them still Item 42.
  for (int i = 1; i <= 42; ++i)
    file += MenuItemRecord("EXE", "USR", "Item " + std::to_string(i), "P" + std::to_string(i));
  dir.Write("KZOMENU.DAT", file);
  DeleteByCopy(machine, 3);
  std::string after = dir.Read("KZOMENU.DAT");
  ASSERT_EQ(after.size(), 42u * 48);
  EXPECT_EQ(after.substr(0, 48), header);
  std::vector<std::string> list = Descriptions(after);
  EXPECT_EQ(list[1], "Item 2");
  EXPECT_EQ(list[2], "Item 4");
  EXPECT_EQ(list.back(), "Item 42");
  EXPECT_FALSE(dir.Has("KZOMENU.TMP"));
}

TEST_F(ListFileTest, DeletingTheOnlyItemLeavesTheHeaderAlone) {
  WriteList({"Only"});
  DeleteByCopy(machine, 1);
  EXPECT_EQ(dir.Read("KZOMENU.DAT"), std::string(48, ' '));
}

TEST_F(ListFileTest, ALeftoverTemporaryListIsReplaced) {
  WriteList({"One", "Two"});
  // The leftover is longer than nothing but no list at all; none of its bytes may reach the new
  // list.
  dir.Write("KZOMENU.TMP", "left behind by a crash");
  DeleteByCopy(machine, 2);
  EXPECT_EQ(List(), (std::vector<std::string>{"One"}));
  EXPECT_FALSE(dir.Has("KZOMENU.TMP"));
}

}  // namespace
