/*
 * Pins down the byte layout of the list's records and the rules for cutting, trimming and
 * comparing their fields. The functions work on strings alone, so no machine or file is needed
 * here.
 */
#include "menu/list_records.h"

#include <gtest/gtest.h>

namespace {

TEST(ListRecordsTest, AnItemRecordHoldsItsFieldsLeftAlignedInFortyEightBytes) {
  std::string record = MenuItemRecord("EXE", "KZO", "Sea Battle", "KZOSEA");
  // The fields are 3, 3, 30 and 8 characters wide, 44 together, and four blanks fill the record up
  // to 48. Reading gives the fields back with their padding.
  EXPECT_EQ(record, "EXEKZOSea Battle                    KZOSEA      ");
  EXPECT_EQ(record.size(), 48u);
  MenuItemFields fields = ReadItemRecord(record);
  EXPECT_EQ(fields.type, "EXE");
  EXPECT_EQ(fields.source, "KZO");
  EXPECT_EQ(fields.description, "Sea Battle                    ");
  EXPECT_EQ(fields.name, "KZOSEA  ");
}

TEST(ListRecordsTest, LongerValuesAreCutAtTheirFieldWidth) {
  std::string record =
      MenuItemRecord("EXEC", "USR", "A description of thirty-one chs", "LONGNAME9");
  EXPECT_EQ(record.substr(0, 3), "EXE");
  EXPECT_EQ(record.substr(6, 30), "A description of thirty-one ch");
  EXPECT_EQ(record.substr(36, 8), "LONGNAME");
}

TEST(ListRecordsTest, AnInstallRecordGivesThirtyCharactersOfTextAndTwelveOfName) {
  std::string record =
      std::string("Hangman") + std::string(23, ' ') + "KZOHNGMN.EXE" + std::string(6, 'x');
  InstallFields fields = ReadInstallRecord(record);
  EXPECT_EQ(fields.description, "Hangman" + std::string(23, ' '));
  EXPECT_EQ(fields.name, "KZOHNGMN.EXE");
  // Only the first 8 characters of the name reach the list.
  EXPECT_EQ(ReadItemRecord(MenuItemRecord("EXE", "SWR", fields.description, fields.name)).name,
            "KZOHNGMN");
}

TEST(ListRecordsTest, TrailingBlanksLeaveTheDescriptionButABlankOneStays) {
  EXPECT_EQ(TrimDescription("Chess Clock   "), "Chess Clock");
  EXPECT_EQ(TrimDescription("  Chess"), "  Chess");
  // A description of blanks only is returned at its full width instead of becoming empty.
  EXPECT_EQ(TrimDescription(std::string(30, ' ')), std::string(30, ' '));
}

TEST(ListRecordsTest, AStoredItemSortsAfterTheKeyOnlyWhenItsBeginningIsGreater) {
  struct Case {
    const char* stored;
    std::string key;
    bool after;
  };
  // SortsAfter() upper-cases both sides and looks at no more characters than the key has. Against
  // CHESS, Chest is greater because T follows S, while CHESS CLOCK counts as equal. The last case
  // has a third byte beyond the key's length, which is ignored.
  const Case cases[] = {
      {"Delta", "CHESS", true},
      {"Chess", "CHESS", false},                  // equal keeps its place before the new item
      {"chess", "CHESS", false},                  // both sides upper-cased
      {"CHESS CLOCK", "CHESS", false},            // only the key's length is compared
      {"CHESS CLOCK", Field("CHESS", 30), true},  // a whole field: a blank is smaller
      {"Alpha", "CHESS", false},
      {"Chest", "CHESS", true},
      {"\x82t\xE9", "\x82T", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortsAfter(MenuItemRecord("EXE", "USR", c.stored, "X"), c.key), c.after)
        << c.stored << " against " << c.key;
  }
}

TEST(ListRecordsTest, TheStartNameEndsAtTheFirstBlankAndThenAtTheFirstPoint) {
  struct Case {
    const char* stored;
    const char* start;
  };
  // GAME.EXE loses its ending at the point, A B.C is already cut to A at the blank, and a blank
  // field gives an empty name.
  const Case cases[] = {
      {"KZOSEA  ", "KZOSEA"}, {"KZOFLASH", "KZOFLASH"}, {"GAME.EXE", "GAME"},
      {"GO      ", "GO"},     {"A B.C   ", "A"},        {"        ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StartName(c.stored), c.start) << c.stored;
}

}  // namespace
