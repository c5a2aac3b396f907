/*
 * Turns pointer pixels into item numbers, and item numbers into text cells, by fixed arithmetic.
 */
#include "menu/hit_test.h"

int ItemColumnBase(int x) {
  if (x >= 89 && x <= 289) return 0;
  if (x >= 385 && x <= 585) return 20;
  return kNoColumn;
}

int ItemRow(int y) {
  if (y < 80 || y >= 400) return kNoRow;
  return (y - 80) / 16 + 1;
}

ItemPlace ItemPlaceOf(int item) {
  if (item <= 20) return {5 + item, 6};
  return {item - 15, 42};
}
