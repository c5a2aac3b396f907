/*
 * Checks how a pointer position becomes a menu item: x picks a column base of 0 or 20, y a row
 * from 1 to 20, and their sum is the item's number. Going the other way, an item's number gives
 * the text cell where it stands.
 */
#include "menu/hit_test.h"

#include <gtest/gtest.h>

namespace {

TEST(HitTestTest, ColumnsStartAtTheDescriptionsNotAtTheNumbers) {
  struct Case {
    int x, base;
  };
  const Case cases[] = {{0, kNoColumn}, {40, kNoColumn},  {88, kNoColumn},  {89, 0},
                        {289, 0},       {290, kNoColumn}, {384, kNoColumn}, {385, 20},
                        {585, 20},      {586, kNoColumn}, {639, kNoColumn}};
  for (const Case& c : cases) EXPECT_EQ(ItemColumnBase(c.x), c.base) << "x " << c.x;
}

TEST(HitTestTest, RowsAreTheTextRowsSixToTwentyFiveAndYFourHundredIsNone) {
  struct Case {
    int y, row;
  };
  // Rows are 16 pixels high and start at 80: 383 is the last pixel of row 19, 384 the first of row
  // 20.
  const Case cases[] = {{0, kNoRow},   {79, kNoRow},  {80, 1},      {95, 1},
                        {96, 2},       {383, 19},     {384, 20},    {399, 20},
                        {400, kNoRow}, {401, kNoRow}, {479, kNoRow}};
  for (const Case& c : cases) EXPECT_EQ(ItemRow(c.y), c.row) << "y " << c.y;
}

TEST(HitTestTest, TheItemNumberIsTheColumnBasePlusTheRow) {
  EXPECT_EQ(ItemNumber(89, 80), 1);
  EXPECT_EQ(ItemNumber(289, 399), 20);
  EXPECT_EQ(ItemNumber(385, 80), 21);
  EXPECT_EQ(ItemNumber(585, 399), 40);
  // A miss in x, in y or in both must give at least 99, well above the last item, 40.
  EXPECT_GE(ItemNumber(88, 80), 99);
  EXPECT_GE(ItemNumber(100, 400), 99);
  EXPECT_GE(ItemNumber(400, 420), 99);
}

TEST(HitTestTest, ItemsStandInTwoColumnsOfTwenty) {
  struct Case {
    int item, row, col;
  };
  const Case cases[] = {{1, 6, 6}, {20, 25, 6}, {21, 6, 42}, {40, 25, 42}};
  for (const Case& c : cases) {
    ItemPlace p = ItemPlaceOf(c.item);
    EXPECT_EQ(p.row, c.row) << c.item;
    EXPECT_EQ(p.col, c.col) << c.item;
  }
}

}  // namespace
