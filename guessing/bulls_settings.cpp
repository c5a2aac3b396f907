/*
 * Asks two questions in turn, each repeated until its key gives a number in range. A key that is
 * no digit reads as 0 and so is refused like a wrong digit. The second loop leaves an accepted
 * column count alone.
 */
#include "guessing/bulls_game.h"
#include "guessing/bulls_get_key.h"
#include "guessing/bulls_state.h"
#include "platform/machine.h"

namespace bulls {

namespace {

void ThreeBeeps(platform::Machine& machine) {
  for (int i = 0; i < 3; ++i) machine.speaker().Beep();
}

}  // namespace

void AskSettings(platform::Machine& machine, BullsState& game) {
  platform::Text& text = machine.text();
  TitleScreen(machine);
  // AcceptGuess compares all four places but fills only those in use, so a thousands digit left
  // from a four-column game would refuse that digit in a three-column one.
  game.guess = {};
  text.Locate(7, 1);
  std::string key;
  // A wrong answer's rows run on down the screen, which scrolls at row 30.
  for (;;) {
    text.Print("     Enter columns Desired (3 OR 4) ? ");
    GetKey(machine, key);
    text.PrintLine(key);
    game.columns = KeyNumber(key);
    if (game.columns == 3 || game.columns == 4) break;
    ThreeBeeps(machine);
    text.PrintLine("          *** Invalid - Enter Again? ***");
  }
  for (;;) {
    text.NewLine();
    text.Print("     Enter the largest number (5-9) ? ");
    GetKey(machine, key);
    text.PrintLine(key);
    game.largest = KeyNumber(key);
    if (game.largest >= 5 && game.largest <= 9) break;
    ThreeBeeps(machine);
    text.PrintLine("         *** Invalid - Enter Again ***");
  }
}

}  // namespace bulls
