/*
 * Draws the sea battle's text screens by composing whole rows as strings and printing them at
 * fixed positions. Ruled is the base of the row builders: Rule makes the horizontal lines and
 * Cells the blank rows between them, with matching widths so that the corners and bars meet.
 * Routines that hide the pointer show it again before they return; the grids, the placement screen
 * and the Yes/No box leave the pointer to their caller. Click handling depends on these positions,
 * so a moved row or column must be moved there too.
 */
#include "seabattle/sea_screen.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "menu/mouse_services.h"
#include "platform/machine.h"
#include "seabattle/sea_state.h"
#include "seabattle/ships.h"

namespace seabattle {

namespace {

// Code page 437 box-drawing characters.
constexpr std::string_view kDownRight = "\xDA", kDownHorizontal = "\xC2", kDownLeft = "\xBF";
constexpr std::string_view kVerticalRight = "\xC3", kCross = "\xC5", kVerticalLeft = "\xB4";
constexpr std::string_view kUpRight = "\xC0", kUpHorizontal = "\xC1", kUpLeft = "\xD9";
constexpr char kHorizontal = '\xC4';
constexpr std::string_view kVertical = "\xB3";

// The chunks are views, often of temporaries that die with the calling expression, so the result
// has to own its characters.
std::string Join(std::initializer_list<std::string_view> chunks) {
  std::string joined;
  for (std::string_view chunk : chunks) joined += chunk;
  return joined;
}

// `first`, `count` times `fill` + `join`, then `tail`.
std::string Ruled(std::string_view first, std::string_view fill, std::string_view join, int count,
                  std::string_view tail) {
  std::string line(first);
  for (int i = 0; i < count; ++i) {
    line += fill;
    line += join;
  }
  line += tail;
  return line;
}

std::string Bars(int width) {
  return std::string(width, kHorizontal);
}

// A ruled row of `cells` cells of `width` joined by `join`.
std::string Rule(std::string_view first, std::string_view join, int cells, std::string_view last,
                 int width = 2) {
  // The last cell is closed by `last` instead of `join`, hence cells - 1 repeats. With width 2 a
  // rule is 3 * cells + 1 characters long, 31 for 10 cells, the same as Cells of that count.
  return Ruled(first, Bars(width), join, cells - 1, Join({Bars(width), last}));
}

// A row of `count` blank cells between vertical bars.
std::string Cells(int count) {
  return Ruled(kVertical, "  ", kVertical, count, "");
}

void PrintAt(platform::Text& text, int row, int col, std::string_view item) {
  text.Locate(row, col);
  text.Print(item);
}

}  // namespace

void SetScreen(platform::Machine& machine, int16_t& w, int16_t& h, int16_t& screen_w,
               int16_t& screen_h) {
  machine.screen().SetMode();
  w = 8;
  h = 16;
  screen_w = 640;
  screen_h = 480;
  // Blue is the part of the palette value counted in units of 65536; green and red stay 0.
  machine.screen().SetPalette(0, 48 * 65536);
}

void DrawGrid(platform::Machine& machine, int column) {
  platform::Text& text = machine.text();
  PrintAt(text, 4, column, Rule(kDownRight, kDownHorizontal, 10, kDownLeft));
  // Odd rows hold the squares and even rows the lines, which is what CellRow relies on: y 1 is row
  // 5 and y 10 is row 23.
  for (int row = 5; row <= 23; row += 2) PrintAt(text, row, column, Cells(10));
  for (int row = 6; row <= 22; row += 2) {
    PrintAt(text, row, column, Rule(kVerticalRight, kCross, 10, kVerticalLeft));
  }
  PrintAt(text, 24, column, Rule(kUpRight, kUpHorizontal, 10, kUpLeft));
}

void DrawOwnGrid(platform::Machine& machine) {
  DrawGrid(machine, 1);
}

void DrawTargetGrid(platform::Machine& machine) {
  DrawGrid(machine, 50);
}

void DrawPostingBoard(platform::Machine& machine) {
  platform::Text& text = machine.text();
  // The first cell of each row is for the label, so Cells(3) offers two cells for notes. Where the
  // pyramid widens, the rule already has the length of the row below it: the fifth line has 13
  // characters against 10 above, with a cross at the old right edge.
  const std::string lines[13] = {
      Rule(kDownRight, kDownHorizontal, 3, kDownLeft), Cells(3),
      Rule(kVerticalRight, kCross, 3, kVerticalLeft),  Cells(3),
      Rule(kVerticalRight, kCross, 4, kDownLeft),      Cells(4),
      Rule(kVerticalRight, kCross, 4, kVerticalLeft),  Cells(4),
      Rule(kVerticalRight, kCross, 5, kDownLeft),      Cells(5),
      Rule(kVerticalRight, kCross, 5, kVerticalLeft),  Cells(5),
      Rule(kUpRight, kUpHorizontal, 5, kUpLeft),
  };
  MouseHide(machine);
  for (int i = 0; i < 13; ++i) {
    // The trailing blanks wipe what the placement panel left in columns 45..56.
    std::string line = lines[i];
    line.resize(24, ' ');
    PrintAt(text, 8 + i, 33, line);
  }
  // Labels go in after the rows, whose blank first cells would otherwise wipe them.
  for (int i = 1; i <= kShipTypes; ++i) PrintAt(text, 2 * i + 7, 34, kPostingLabel[i]);
  MouseShow(machine);
}

void DrawRoundBar(platform::Machine& machine) {
  platform::Text& text = machine.text();
  // Padding each number to two characters keeps the bars under the joints of the rule; the row
  // comes to 79 characters and stays on one line.
  std::string numbers(kVertical);
  for (int n = 1; n <= 24; ++n) {
    numbers += platform::FormatText("##", {n});
    numbers += kVertical;
  }
  numbers += "ERASE";
  numbers += kVertical;
  MouseHide(machine);
  PrintAt(text, 26, 1, Ruled(kDownRight, Bars(2), kDownHorizontal, 24, Join({Bars(5), kDownLeft})));
  PrintAt(text, 27, 1, numbers);
  PrintAt(text, 28, 1, Ruled(kUpRight, Bars(2), kUpHorizontal, 24, Join({Bars(5), kUpLeft})));
  MouseShow(machine);
}

// The code comes from current_type and not from the board, so the caller must still have the
// clicked type selected.
void PlotName(platform::Machine& machine, const SeaState& sea, int x, int y) {
  MouseHide(machine);
  PrintAt(machine.text(), CellRow(y), OwnCellColumn(x), kShipCode[sea.current_type]);
  MouseShow(machine);
}

void ShowMessage(platform::Machine& machine, SeaState& sea) {
  platform::Text& text = machine.text();
  const std::string blank_row(80, ' ');
  MouseHide(machine);
  // Blanking the full row first keeps the tail of a longer message from showing behind a shorter
  // one.
  PrintAt(text, 29, 1, blank_row);
  PrintAt(text, 29, 1, sea.message_text);
  MouseShow(machine);
  // A plain message ends here with the cursor behind it, where ValidatePlacement prints its dots;
  // the error path moves the cursor away to blank row 25.
  if (!sea.message_is_error) return;
  machine.speaker().Beep();
  machine.clock().Sleep(1);
  PrintAt(text, 25, 1, blank_row);
  sea.message_is_error = false;
}

void DrawPlacementScreen(platform::Machine& machine, const SeaState& sea) {
  platform::Text& text = machine.text();
  PrintAt(text, 1, 33, "BRASKELMOVIGAN");
  DrawOwnGrid(machine);
  PrintAt(text, 11, 45, "Current Type: ");
  text.Print(kShipCode[sea.current_type]);
  PrintAt(text, 12, 46, "Squares  Used:");
  for (int t = kShipTypes; t >= 1; --t) {
    // Type 6 is on row 14 and type 1 on row 19. The format puts the digit in column 54, where
    // later counts overwrite it.
    text.Locate(20 - t, 50);
    text.PrintUsing("\\\\  #", {kShipCode[t], sea.ship_table[2][t]});
  }
  // Seven cells of eight characters: six code fields filled from type 6 down to 1, then the fixed
  // DELETE. ChooseType depends on this order.
  const std::string cell_bar = Join({kVertical, "    \\\\  ", kVertical, "   \\\\   ", kVertical,
                                     "   \\\\   ", kVertical, "   \\\\   ", kVertical, "   \\\\   ",
                                     kVertical, "   \\\\   ", kVertical, " DELETE ", kVertical});
  text.Locate(26, 1);
  text.PrintLine(Rule(kDownRight, kDownHorizontal, 7, kDownLeft, 8));
  text.PrintUsing(cell_bar, {kShipCode[6], kShipCode[5], kShipCode[4], kShipCode[3], kShipCode[2],
                             kShipCode[1]});
  // Too long for the rest of row 27, so it lands on row 28.
  text.Print(Rule(kUpRight, kUpHorizontal, 7, kUpLeft, 8));
}

void DrawYesNoBox(platform::Machine& machine) {
  platform::Text& text = machine.text();
  const std::string lines[3] = {
      Join({"   ", Rule(kDownRight, kDownHorizontal, 2, kDownLeft, 6)}),
      Join({"   ", kVertical, " Yes  ", kVertical, "  No  ", kVertical}),
      Join({"   ", Rule(kUpRight, kUpHorizontal, 2, kUpLeft, 6)}),
  };
  text.Locate(25, 1);
  text.Spaces(79);
  for (int i = 0; i < 3; ++i) {
    // The 71 blanks run on into columns 1..9 of the next row, which the next line covers.
    PrintAt(text, 26 + i, 1, lines[i]);
    // After the last line the blanks reach into row 29, so the message there has to be printed
    // after this box, as GameOver does.
    text.Spaces(71);
  }
}

}  // namespace seabattle
