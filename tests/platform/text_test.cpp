/*
 * Prints on a 640 by 480 picture through Text and checks the cursor, the pixels and the characters
 * read back from them. Text and Screen belong to one Machine and share its frame: printing changes
 * pixels, drawing can cover text, and ReadBack recovers characters by matching the pixels of a
 * cell against the font. Rows and columns count from 1 while pixels count from 0, and a cell is 8
 * by 16, so row r begins at y = (r - 1) * 16. Much of the checking turns on the delayed move after
 * column 80.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::Frame;

class TextTest : public testing::Test {
 protected:
  // The references are bound to parts of m, so m must be declared before them, and hb before m.
  TextTest() : m(hb), text(m.text()), screen(m.screen()) { screen.SetMode(); }
  // The row's characters from `col`, as many as `s` has.
  std::string At(int row, int col, const std::string& s) const {
    return text.ReadBack(row, col, static_cast<int>(s.size()));
  }
  // True when every pixel of the row has this attribute. Row 25, for example, covers y 384 to 399.
  bool RowUniform(int row, int attr) const {
    for (int y = (row - 1) * 16; y < row * 16; ++y)
      for (int x = 0; x < 640; ++x)
        if (screen.Point(x, y) != attr) return false;
    return true;
  }
  platform::HeadlessBackend hb;
  platform::Machine m;
  platform::Text& text;
  platform::Screen& screen;
};

TEST_F(TextTest, AnItemPrintsAtTheCursorWhichStaysJustAfterIt) {
  text.Locate(2, 29);
  text.Print("Z A R V O N T I Q U E");
  // Column 29 is index 28 of the row's string, and 21 characters from there leave the cursor at
  // column 50.
  EXPECT_EQ(text.ReadRow(2).substr(28, 21), "Z A R V O N T I Q U E");
  EXPECT_EQ(text.Row(), 2);
  EXPECT_EQ(text.Column(), 50);
  text.Print("!");
  EXPECT_EQ(At(2, 50, "!"), "!");
}

TEST_F(TextTest, LocateClampsIntoTheGrid) {
  struct Case {
    // Row and column are clamped separately, so a bad row does not disturb a good column.
    int row, col, want_row, want_col;
  } cases[] = {{0, 0, 1, 1}, {31, 81, 30, 80}, {15, -4, 15, 1}, {-2, 40, 1, 40}};
  for (Case c : cases) {
    text.Locate(c.row, c.col);
    EXPECT_EQ(text.Row(), c.want_row);
    EXPECT_EQ(text.Column(), c.want_col);
  }
}

TEST_F(TextTest, AnItemThatDoesNotFitTheRestOfTheRowStartsTheNextRow) {
  struct Case {
    int col;
    size_t length;
    int row, first_col;  // where the item begins
    int end_row, end_col;
  } cases[] = {
      {1, 80, 5, 1, 5, 80},    // fills the row exactly
      {17, 64, 5, 17, 5, 80},  // ends in column 80
      {18, 64, 6, 1, 6, 65},   // one too many: the whole item moves
      {16, 79, 6, 1, 6, 80},   // 79 blanks from column 16
      {1, 100, 5, 1, 6, 21},   // longer than a row from column 1: wraps by character
      {5, 100, 6, 1, 7, 21},   // longer than a row elsewhere: moves, then wraps
  };
  for (Case c : cases) {
    screen.Clear();
    text.Locate(5, c.col);
    std::string item(c.length, 'x');
    text.Print(item);
    // ReadBack runs on into the next row, so an item that wraps is compared in one piece.
    EXPECT_EQ(text.ReadBack(c.row, c.first_col, static_cast<int>(c.length)), item)
        << c.col << " " << c.length;
    EXPECT_EQ(text.Row(), c.end_row) << c.col << " " << c.length;
    EXPECT_EQ(text.Column(), c.end_col) << c.col << " " << c.length;
    // An item that moved must leave nothing of itself on the row it left.
    if (c.row == 6 && c.col > 1) {
      EXPECT_TRUE(RowUniform(5, 0));
    }
  }
}

TEST_F(TextTest, ACharacterInColumnEightyWaitsForTheNextBeforeTheRowMoves) {
  screen.FilledBox(0, 16 * 24, 639, 16 * 25 - 1, 3);  // a picture on row 25
  text.Locate(24, 50);
  text.Print(std::string(31, '-'));  // a grid line from column 50 to column 80
  // The dash in column 80 fills the row, but the move is only noted. Made at once, it would add a
  // row of its own to the NewLine that follows.
  EXPECT_TRUE(text.wrap_pending());
  EXPECT_EQ(text.Row(), 24);
  EXPECT_TRUE(RowUniform(25, 3));
  // NewLine takes the place of the waiting move instead of adding to it, so the cursor goes from
  // row 24 to 25, not 26.
  text.NewLine();  // one row only
  EXPECT_EQ(text.Row(), 25);
  EXPECT_EQ(text.Column(), 1);
  EXPECT_TRUE(RowUniform(25, 3));
  EXPECT_FALSE(text.wrap_pending());

  // Locate puts the cursor in column 80 with nothing waiting; the item of two finds one place left
  // and moves whole.
  text.Locate(10, 80);
  text.Print("ab");  // does not fit: moves once, then prints
  EXPECT_EQ(At(11, 1, "ab"), "ab");
  text.Locate(12, 80);
  text.Print("c");
  text.Print("d");  // the waiting move comes with this character
  EXPECT_EQ(At(12, 80, "c"), "c");
  EXPECT_EQ(At(13, 1, "d"), "d");
  EXPECT_EQ(text.Column(), 2);
}

TEST_F(TextTest, SpacingBlanksWrapOneByOneWithoutTheItemMove) {
  // The Yes/No box: an 18-character line, then 71 blanks.
  screen.FilledBox(0, 16 * 9, 639, 16 * 11 - 1, 6);
  text.Locate(10, 1);
  text.Print("Restart the game ?");
  // The line leaves 62 places on row 10, so 62 blanks go there and 9 on row 11. Printed as one
  // item, the 71 blanks would have moved to row 11 together.
  text.Spaces(71);
  EXPECT_EQ(text.ReadRow(10), "Restart the game ?" + std::string(62, ' '));
  EXPECT_EQ(text.ReadBack(11, 1, 9), std::string(9, ' '));
  // The blanks paint their cells, so the box must still show just after the ninth.
  EXPECT_EQ(screen.Point(9 * 8, 16 * 10), 6);  // column 10 of row 11 untouched
  EXPECT_EQ(text.Row(), 11);
  EXPECT_EQ(text.Column(), 10);
}

TEST_F(TextTest, ALineEndOnRowThirtyScrollsTheWholePictureUp) {
  screen.FilledBox(100, 100, 120, 120, 5);
  text.Locate(30, 1);
  text.Print("bottom");
  text.NewLine();
  EXPECT_EQ(text.Row(), 30);
  // A scroll is one text row of 16 pixels, and it carries graphics too: the box from y 100 to 120
  // now lies from 84 to 104.
  EXPECT_EQ(screen.Point(100, 84), 5);
  EXPECT_EQ(screen.Point(120, 104), 5);
  EXPECT_EQ(screen.Point(100, 105), 0);
  EXPECT_EQ(At(29, 1, "bottom"), "bottom");
  EXPECT_TRUE(RowUniform(30, 0));
  // The text is now on row 29, so 29 more scrolls are just enough to push it off the top.
  for (int i = 0; i < 29; ++i) text.NewLine();
  for (int row = 1; row <= 30; ++row) EXPECT_TRUE(RowUniform(row, 0)) << row;
}

TEST_F(TextTest, TheWaitingMoveOnRowThirtyScrollsOnlyWhenTheNextCharacterComes) {
  text.Locate(30, 71);
  // The ten characters end in the last cell of the screen. Scrolling at once would lose the top
  // row before anything needed the space.
  text.Print("0123456789");
  EXPECT_EQ(At(30, 71, "0123456789"), "0123456789");
  text.Print("X");
  EXPECT_EQ(At(29, 71, "0123456789"), "0123456789");
  EXPECT_EQ(text.ReadRow(30), "X" + std::string(79, ' '));
}

TEST_F(TextTest, ToColumnBlanksUpToTheColumnOrGoesToItOnTheNextRow) {
  text.Locate(3, 1);
  text.Print("ENTER SIDE 1");
  // The cursor stands in column 13, so seven blanks bring it to 20.
  text.ToColumn(20);
  text.Print("*");
  EXPECT_EQ(At(3, 20, "*"), "*");
  text.Print("OR '*END' TO QUIT");
  // The cursor is at column 38, already past 10, so column 10 is taken on the next row.
  text.ToColumn(10);
  EXPECT_EQ(text.Row(), 4);
  EXPECT_EQ(text.Column(), 10);
  text.ToColumn(10);  // already there
  EXPECT_EQ(text.Row(), 4);
  EXPECT_EQ(text.Column(), 10);
}

TEST_F(TextTest, CharactersAreOpaqueOnTheirWholeCell) {
  screen.FilledBox(0, 0, 639, 479, 6);
  text.SetColour(14);
  text.Locate(5, 10);
  text.Print("A ");
  // Top left pixel of column 10 on row 5; the loops cover that cell and the one after it, 256
  // pixels.
  const int x0 = 9 * 8, y0 = 4 * 16;
  int glyph = 0, blank = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      int a = screen.Point(x0 + x, y0 + y);
      // The background of a cell is painted in attribute 0, so nothing of the 6 shows through,
      // even under the blank.
      EXPECT_TRUE(a == 14 || a == 0);
      (a == 14 ? glyph : blank)++;
    }
  EXPECT_GT(glyph, 10);
  EXPECT_EQ(glyph + blank, 256);
  EXPECT_EQ(screen.Point(x0 - 1, y0), 6);
  EXPECT_EQ(screen.Point(x0 + 16, y0), 6);
  text.SetColour(16);
  text.Print("B");
  EXPECT_EQ(text.ReadBack(5, 12, 1), "B");
  // The colour is kept as it was set, 16, while the glyph is drawn in attribute 15.
  EXPECT_EQ(m.text().colour(), 16);
  bool fifteen = false;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) fifteen |= screen.Point(11 * 8 + x, y0 + y) == 15;
  EXPECT_TRUE(fifteen);
}

TEST_F(TextTest, AnEchoedEnterIsALineEndAndOtherControlCodesShowTheirGlyphs) {
  text.Locate(7, 37);
  // The CR is obeyed inside the item: the 2 goes to column 1 of the next row.
  text.Print("1\r2");
  EXPECT_EQ(At(7, 37, "1"), "1");
  EXPECT_EQ(At(8, 1, "2"), "2");
  text.Print(std::string("\x07\x08\x09\x0a", 4));
  EXPECT_EQ(At(8, 2, "\x07\x08\x09\x0a"), "\x07\x08\x09\x0a");
}

TEST_F(TextTest, NumbersAndFormattedTextsPrintAsOneItem) {
  text.Locate(14, 50);
  // The two backslashes take a text of two characters and # takes one digit; the blanks between
  // are printed as they stand.
  text.PrintUsing("\\\\  #", {"B1", 2});
  EXPECT_EQ(At(14, 50, "B1  2"), "B1  2");
  text.Locate(15, 53);
  text.PrintNumber(7);
  // The number has a place for its sign in front and a blank behind, so 7 takes three columns.
  EXPECT_EQ(At(15, 53, " 7 "), " 7 ");
  EXPECT_EQ(text.Column(), 56);
  text.Locate(16, 70);
  // The finished text is 13 characters long but only 11 places are left from column 70, so it
  // moves whole to row 17.
  text.PrintUsing("  Words = ###", {12});
  EXPECT_EQ(At(17, 1, "  Words =  12"), "  Words =  12");
}

TEST_F(TextTest, EveryCodeReadsBackFromItsGlyph) {
  text.SetColour(11);
  for (int c = 0; c < 256; ++c) {
    // 80 codes to a row; the 256 codes fill three rows and 16 columns of the fourth.
    const int row = c / 80 + 1, col = c % 80 + 1;
    text.Locate(row, col);
    if (c == 13) continue;  // a line end when printed; drawn below
    text.Print(std::string(1, static_cast<char>(c)));
  }
  // Code 13's glyph, put on the screen directly.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      screen.frame().pixels()[y * 640 + 13 * 8 + x] =
          (platform::Glyph(13)[y] >> (7 - x)) & 1 ? 11 : 0;
  const std::string all = text.ReadBack(1, 1, 256);
  for (int c = 0; c < 256; ++c) {
    const int want = (c == 0 || c == 255) ? ' ' : c;  // the blanks of the font read as ' '
    EXPECT_EQ(static_cast<unsigned char>(all[c]), want) << c;
  }
}

// Box-drawing characters join across cells: their strokes reach the cell's edges.
TEST(FontTest, BoxDrawingStrokesReachTheEdgesOfTheirCells) {
  // The sides on which the character's strokes must touch the edge of its cell; 218, a corner,
  // reaches right and down.
  struct Case {
    unsigned char c;
    bool left, right, up, down;
  } cases[] = {{179, false, false, true, true}, {196, true, true, false, false},
               {197, true, true, true, true},   {218, false, true, false, true},
               {191, true, false, false, true}, {192, false, true, true, false},
               {217, true, false, true, false}, {194, true, true, false, true},
               {193, true, true, true, false},  {195, false, true, true, true},
               {180, true, false, true, true},  {205, true, true, false, false},
               {186, false, false, true, true}, {201, false, true, false, true},
               {187, true, false, false, true}, {200, false, true, true, false},
               {188, true, false, true, false}, {204, false, true, true, true},
               {185, true, false, true, true}};
  for (Case k : cases) {
    const unsigned char* g = platform::Glyph(k.c);
    bool left = false, right = false;
    for (int y = 0; y < 16; ++y) {
      // A glyph is 16 bytes, one for each pixel row from the top. Bit 0x80 is the left edge and
      // 0x01 the right, so any row with that bit counts, while the upper and lower edges are bytes
      // 0 and 15 as a whole.
      left |= (g[y] & 0x80) != 0;
      right |= (g[y] & 0x01) != 0;
    }
    EXPECT_EQ(left, k.left) << int(k.c);
    EXPECT_EQ(right, k.right) << int(k.c);
    EXPECT_EQ(g[0] != 0, k.up) << int(k.c);
    EXPECT_EQ(g[15] != 0, k.down) << int(k.c);
  }
  // The hangman's tombstone is filled from just under an R: the font leaves that pixel blank.
  EXPECT_EQ(platform::Glyph('R')[12] & 0x80, 0);
}

TEST_F(TextTest, ReadBackTakesAnyTwoColoursAndTellsWhatMatchesNoGlyph) {
  text.SetColour(15);
  text.Locate(1, 1);
  text.Print("K");
  screen.FilledBox(0, 0, 7, 15, 4);  // the cell in one attribute alone
  // A cell filled with one attribute other than 0 reads as the full block; filled with 0 it reads
  // as a blank, as the last check shows.
  EXPECT_EQ(text.ReadBack(1, 1, 1), "\xdb");
  text.Locate(1, 1);
  text.Print("K");
  platform::Capture stamp = screen.GetImage(8, 0, 15, 15);  // a blank cell of attribute 0
  screen.FilledBox(8, 0, 15, 15, 4);
  // The stamp is all 0, so the xor leaves the cell at 4.
  screen.PutXor(8, 0, stamp);
  platform::Capture k = screen.GetImage(0, 0, 7, 15);
  screen.PutXor(8, 0, k);  // K in 15 xor 4 = 11 on 4: two colours, neither 0
  EXPECT_EQ(text.ReadBack(1, 2, 1), "K");
  screen.Pixel(8, 0, 9);  // a third colour
  // The \x01 stands for a cell that matches no glyph. Code 1 also reads back as itself from its
  // own glyph, so the value alone does not tell the two apart.
  EXPECT_EQ(text.ReadBack(1, 2, 1), "\x01");
  screen.Clear();
  screen.Pixel(3, 3, 2);  // two colours, no glyph
  EXPECT_EQ(text.ReadBack(1, 1, 1), "\x01");
  EXPECT_EQ(text.ReadBack(1, 2, 1), " ");
}

TEST_F(TextTest, ReadScreenJoinsTheRowsAndScreenContainsSearchesThem) {
  text.Locate(30, 75);
  text.Print("END");
  const std::string s = text.ReadScreen();
  // 30 rows of 80 characters with one separator between rows: 30 * 80 + 29 = 2429.
  EXPECT_EQ(s.size(), 30u * 81 - 1);
  // Row 30 begins at 29 * 81, and column 75 is 74 further on.
  EXPECT_EQ(s.substr(29 * 81 + 74, 3), "END");
  EXPECT_TRUE(text.ScreenContains("END"));
  EXPECT_FALSE(text.ScreenContains("ENDS"));
  // The cursor is just behind END, so the S completes ENDS.
  text.Print("S");  // a changed screen is read again
  EXPECT_TRUE(text.ScreenContains("ENDS"));
  screen.Clear();
  EXPECT_FALSE(text.ScreenContains("END"));
}

TEST_F(TextTest, TheCursorShowsOnlyWhenShownAndWaitingForInput) {
  text.SetColour(14);
  // The third argument asks for the cursor, but it stays hidden until the program waits for input.
  text.Locate(5, 7, true);
  EXPECT_FALSE(screen.frame().cursor().visible);
  text.SetWaitingForInput(true);
  // A reference into the frame, so it follows later changes.
  const Frame::Cursor& c = screen.frame().cursor();
  EXPECT_TRUE(c.visible);
  EXPECT_EQ(c.row, 5);
  EXPECT_EQ(c.col, 7);
  // ShownAttribute includes the cursor, here in the text colour on the bottom line of its cell;
  // Point looks at the picture beneath, which must stay untouched for ReadBack to work.
  EXPECT_EQ(screen.frame().ShownAttribute(6 * 8, 4 * 16 + 15), 14);
  EXPECT_EQ(screen.Point(6 * 8, 4 * 16 + 15), 0);  // an overlay, not part of the picture
  text.Print("ab");
  EXPECT_EQ(screen.frame().cursor().col, 9);
  text.ShowCursor(false);
  EXPECT_FALSE(screen.frame().cursor().visible);
  // Shown again but no longer waiting: either condition missing is enough to hide it.
  text.ShowCursor(true);
  text.SetWaitingForInput(false);
  EXPECT_FALSE(screen.frame().cursor().visible);
}

TEST_F(TextTest, EveryPrintIsAStep) {
  int runs = 0;
  m.keyboard().ArmTrap(platform::TrapKey::kF10, [&] { ++runs; });
  // Locate and SetColour print nothing, yet they too give a waiting trap its turn.
  const std::vector<std::function<void()>> calls = {
      [&] { text.Print("x"); },   [&] { text.NewLine(); },    [&] { text.Spaces(3); },
      [&] { text.ToColumn(40); }, [&] { text.Locate(3, 3); }, [&] { text.SetColour(4); }};
  for (size_t i = 0; i < calls.size(); ++i) {
    // A new key press before each call, so each call has one trap to run and the count rises by
    // exactly one.
    m.keyboard().TakeKey({0, platform::scan::kF10});
    calls[i]();
    EXPECT_EQ(runs, static_cast<int>(i + 1)) << "call " << i;
  }
}

}  // namespace
