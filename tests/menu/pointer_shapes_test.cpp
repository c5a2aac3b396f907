/*
 * Checks the built-in pointer shapes, each a hot spot plus 64 mask bytes that the tests read back
 * as 32 little-endian words, 16 screen words and then 16 cursor words.
 */
#include "menu/pointer_shapes.h"

#include <gtest/gtest.h>

namespace {

uint16_t Word(const PointerShape& shape, int index) {
  // The bytes go through uint8_t first, since a signed char of 0xFF would widen to -1 and set
  // every bit of the word. For shape 0, bytes FF 3F give 0x3FFF.
  return static_cast<uint16_t>(static_cast<uint8_t>(shape.mask[2 * index]) |
                               static_cast<uint8_t>(shape.mask[2 * index + 1]) << 8);
}

TEST(PointerShapesTest, EachShapeIsAHotSpotAndSixtyFourBytesLowByteFirst) {
  struct Case {
    int hot_x, hot_y;
    uint16_t first_screen_word, first_cursor_word, last_cursor_word;
  };
  const Case cases[kPointerShapeCount] = {{1, 1, 0x3FFF, 0x0000, 0x0180},
                                          {5, 0, 0xE1FF, 0x1E00, 0xFFFF},
                                          {7, 7, 0xFEFE, 0x0100, 0x0100},
                                          {7, 7, 0xFC3F, 0x0000, 0x0000},
                                          {5, 0, 0xF3FF, 0x0C00, 0x7FFE}};
  for (int i = 0; i < kPointerShapeCount; ++i) {
    PointerShape shape = ReadPointerShape(i);
    // Word reads up to byte 63, so a wrong size must end the test here.
    ASSERT_EQ(shape.mask.size(), 64u);
    EXPECT_EQ(shape.hot_x, cases[i].hot_x) << i;
    EXPECT_EQ(shape.hot_y, cases[i].hot_y) << i;
    EXPECT_EQ(Word(shape, 0), cases[i].first_screen_word) << i;
    EXPECT_EQ(Word(shape, 16), cases[i].first_cursor_word) << i;
    EXPECT_EQ(Word(shape, 31), cases[i].last_cursor_word) << i;
  }
  // Low byte first.
  EXPECT_EQ(static_cast<uint8_t>(ReadPointerShape(0).mask[0]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(ReadPointerShape(0).mask[1]), 0x3F);
}

TEST(PointerShapesTest, TheCrossClearsItsRightmostPixelColumnInEveryRow) {
  PointerShape cross = ReadPointerShape(2);
  for (int row = 0; row < 16; ++row) {
    EXPECT_EQ(Word(cross, row) & 1, 0) << row;
    EXPECT_EQ(Word(cross, 16 + row) & 1, 0) << row;
  }
}

}  // namespace
