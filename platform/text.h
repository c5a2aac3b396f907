// Text on the graphics screen: an 80 x 30 grid of 8 x 16 cells, rows and columns from 1.
// Each character is drawn opaque on its whole cell (glyph in the current colour, the rest
// attribute 0). Every print is one step of the program.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/format.h"

namespace platform {

class Machine;

class Text {
 public:
  static constexpr int kRows = 30;
  static constexpr int kColumns = 80;

  explicit Text(Machine& machine);

  // Place the cursor (row 1-30, column 1-80; values outside are clamped into the grid).
  void Locate(int row, int col);
  // Placing the cursor can also show or hide it.
  void Locate(int row, int col, bool cursor_shown);
  void ShowCursor(bool shown);
  bool cursor_shown() const { return cursor_shown_; }
  // From the keyboard: the program now waits (or no longer waits) for a key or a typed
  // line. A shown cursor appears, an underline in the text colour, only while it waits.
  void SetWaitingForInput(bool waiting);
  int Row() const { return row_; }     // the cursor's row
  int Column() const { return col_; }  // the cursor's column
  // The text colour for every later print; colours above 15 are drawn as 15.
  void SetColour(int colour);
  int colour() const { return colour_; }

  // Print an item at the cursor; the cursor stays just after it. An item that does not fit
  // into the rest of the row is printed from the start of the next row (one longer than a
  // row then wraps character by character). A character printed in column 80 leaves the
  // cursor there; the move to the next row comes with the next character. Character 13 is
  // a line end (an echoed Enter); every other code, those below 32 included, shows its glyph.
  void Print(std::string_view item);
  // A line end: to column 1 of the next row; on row 30 the whole screen scrolls up 16 pixel
  // rows and the new row is blank in attribute 0. After a character in column 80 it makes
  // the one move that character left waiting.
  void NewLine();
  // Print followed by a line end.
  void PrintLine(std::string_view item) {
    Print(item);
    NewLine();
  }
  // A number printed as a number: sign position, digits, one blank (" 7 ").
  void PrintNumber(double value);
  // A formatted text printed as one item.
  void PrintUsing(std::string_view format, std::initializer_list<FormatItem> items);
  // Spacing blanks: output one by one, wrapping from column 80 to column 1 of the next row.
  void Spaces(int count);
  // Move to column n (1-80) with blanks; when the cursor is already past n, to column n of the
  // next row (a line end, then blanks from column 1).
  void ToColumn(int col);
  // The function-key label line: this mode has none, so this only records the wish.
  void SetKeyLabels(bool on) { key_labels_ = on; }

  // Cursor to row 1, column 1 (the screen's clear does this).
  void Home();
  // The pending wrap of a character printed in column 80 is kept until the next character.
  bool wrap_pending() const { return wrap_pending_; }

  // Read characters back from the pixels by matching the font's glyphs (any two colours):
  // `count` cells from (row, col), running on into the next rows up to the end of row 30.
  // A cell of attribute 0 alone reads as ' ', one of another attribute alone as the full
  // block (219); where several codes share a glyph the printable one wins (blank: ' '). A
  // cell that matches no glyph reads as '\x01'.
  std::string ReadBack(int row, int col, int count) const;
  std::string ReadRow(int row) const { return ReadBack(row, 1, kColumns); }
  // The whole screen as 30 lines joined by '\n'. Kept until the frame changes, so tests
  // may ask it again and again while a program waits.
  std::string ReadScreen() const;
  bool ScreenContains(std::string_view text) const;

 private:
  void PrintItem(std::string_view item);  // one item without line ends
  void PutChar(unsigned char c);          // one character at the cursor, with the deferred wrap
  void LineEnd();                         // to column 1 of the next row, scrolling on row 30
  void Scroll();
  void PublishCursor();  // hand the cursor overlay to the frame
  Machine& machine_;
  int row_ = 1, col_ = 1, colour_ = 15;
  bool cursor_shown_ = true;  // on at start, as the system leaves it for a program
  bool waiting_ = false;
  bool wrap_pending_ = false;
  bool key_labels_ = true;
  mutable uint64_t read_version_ = ~0ull;  // the frame version `read_screen_` shows
  mutable std::string read_screen_;
};

// The 8 x 16 glyph of a character: 16 rows, bit 7 the leftmost pixel.
const unsigned char* Glyph(unsigned char c);

}  // namespace platform
