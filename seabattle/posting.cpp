/*
 * Lets the player write round numbers into the posting board until a right click. The pen is
 * posting_round, a two-character text that starts as the current round and changes with a click on
 * the round bar. A click on a pyramid cell prints it there; the notes live on the screen alone,
 * not in the state.
 */
#include "seabattle/posting.h"

#include <string>
#include <string_view>

#include "menu/mouse_services.h"
#include "platform/format.h"
#include "platform/machine.h"
#include "seabattle/click_zones.h"
#include "seabattle/get_click.h"
#include "seabattle/sea_state.h"

namespace seabattle {

namespace {

// A double quote, a two-character text field, a double quote.
constexpr std::string_view kPostingRoundFormat = "\"\\\\\"";
// RoundBar cell 25 is ERASE.
constexpr int kEraseCell = 25;

void PrintPostingRound(platform::Machine& machine, const SeaState& sea) {
  machine.text().Locate(21, 34);
  machine.text().Print("Posting Round=");
  machine.text().Locate(22, 38);
  machine.text().PrintUsing(kPostingRoundFormat, {sea.posting_round});
}

}  // namespace

void PostingLoop(platform::Machine& machine, SeaState& sea) {
  platform::Text& text = machine.text();
  // The fixed width matters: round 7 becomes " 7", so a new note or the ERASE blanks cover both
  // characters of an old one.
  sea.posting_round = platform::FormatText("##", {sea.round});
  PrintPostingRound(machine, sea);
  text.Locate(25, 50);
  text.Print(" Press right button when done ");
  MouseShow(machine);
  sea.grid_set = kPostingZones;
  sea.grid_last = 4;
  sea.bar_set = kRoundBarZones;
  sea.bar_last = 24;
  for (;;) {
    sea.click_x = 0;
    sea.click_y = 0;
    GetClick(machine, sea);
    if (sea.click_x == sea.right_button_code) break;
    if (sea.click_y == kBarClickRow) {
      sea.posting_round =
          sea.click_x == kEraseCell ? "  " : platform::FormatText("##", {sea.click_x});
      MouseHide(machine);
      PrintPostingRound(machine, sea);
      MouseShow(machine);
    } else if (PostingCell(sea.click_y, sea.click_x)) {
      MouseHide(machine);
      // Click row 5, column 3 lands on text row 13, column 43. Clicks outside the pyramid are
      // ignored.
      text.Locate(2 * sea.click_y + 3, 3 * sea.click_x + 34);
      text.Print(sea.posting_round);
      MouseShow(machine);
    }
  }
  MouseHide(machine);
  text.Locate(21, 33);
  text.Print(std::string(15, ' '));
  text.Locate(22, 33);
  text.Print(std::string(15, ' '));
  MouseShow(machine);
}

}  // namespace seabattle
