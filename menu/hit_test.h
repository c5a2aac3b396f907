// Where the menu's items stand and which item lies under the pointer.
#pragma once

// The base of a column and the number of a row that name no item.
constexpr int kNoColumn = 99;
constexpr int kNoRow = 99;
constexpr int kMaxItems = 40;

// Column base under pointer x: 0 for the left column (x 89-289), 20 for the right column
// (x 385-585), kNoColumn elsewhere.
int ItemColumnBase(int x);
// List row 1-20 under pointer y (row r is y 80 + 16(r - 1) to 79 + 16r), kNoRow elsewhere;
// y 400 lies below row 20's cells and is in no row.
int ItemRow(int y);
// Column base + row; an item only when it lies in 1 to the item count.
inline int ItemNumber(int x, int y) {
  return ItemColumnBase(x) + ItemRow(y);
}

// The text cell where item `item` (1-40) is printed.
struct ItemPlace {
  int row, col;
};
ItemPlace ItemPlaceOf(int item);
