// The sea battle's screen: two grids, the placement panel, the bars, the posting board and
// the message lines, all text in colour 14 on the blue background.
#pragma once

#include <cstdint>

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// Grid square (x, y) 1..10: text row 2y + 3; own grid column 3x - 1, target grid 3x + 48.
constexpr int CellRow(int y) {
  return 2 * y + 3;
}
constexpr int OwnCellColumn(int x) {
  return 3 * x - 1;
}
constexpr int TargetCellColumn(int x) {
  return 3 * x + 48;
}

// The 640 x 480 mode with the 80 x 30 grid and the blue background (blue level 48); hands
// back the cell width and height and the screen width and height.
void SetScreen(platform::Machine& machine, int16_t& w, int16_t& h, int16_t& screen_w,
               int16_t& screen_h);

// The 10 x 10 grid on rows 4..24 from `column` (1 or 50), 31 characters a row; the pointer
// is not hidden.
void DrawGrid(platform::Machine& machine, int column);
void DrawOwnGrid(platform::Machine& machine);
void DrawTargetGrid(platform::Machine& machine);
// The pyramid of the player's notes on rows 8..20 from column 33, with its row labels.
void DrawPostingBoard(platform::Machine& machine);
// Rounds 1..24 and ERASE on rows 26..28.
void DrawRoundBar(platform::Machine& machine);
// The code of the current type in the own-grid cell of (x, y); two blanks for DELETE.
void PlotName(platform::Machine& machine, const SeaState& sea, int x, int y);
// The message on row 29, the cursor left just after it; an error message also beeps, holds
// a second (a key ends the hold) and blanks row 25, and the error flag is cleared.
void ShowMessage(platform::Machine& machine, SeaState& sea);

// The start-up screen: title, own grid, placement panel and ShipBar.
void DrawPlacementScreen(platform::Machine& machine, const SeaState& sea);
// The game end's Yes/No box on rows 26..28, rows 25..28 blank around it.
void DrawYesNoBox(platform::Machine& machine);

}  // namespace seabattle
