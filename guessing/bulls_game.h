// Bulls and cows from the settings to the end of a game.
#pragma once

namespace platform {
class Machine;
}

namespace bulls {

struct BullsState;

// Clears the screen and prints the title on row 2 from column 27, with a line end: the top of
// the settings screen and of the board.
void TitleScreen(platform::Machine& machine);

// The settings screen: asks for the number of columns and the largest digit until each
// answer is in range, and sets the guess digits to 0.
void AskSettings(platform::Machine& machine, BullsState& game);

// Draws the secret from the machine's generator under the settings, with its value S.
void SecretNumber(platform::Machine& machine, BullsState& game);

// Lays out the board and takes guesses until one wins or 15 are scored; true on a win.
bool GuessLoop(platform::Machine& machine, BullsState& game);

// Labels the last guess, shows the end message and waits for C (true: a new secret under the
// same settings) or R (false: the settings again).
bool GameEnd(platform::Machine& machine, BullsState& game, bool won);

}  // namespace bulls
