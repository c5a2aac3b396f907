// Hangman's drawings: the game screen, the ten steps of the figure and the tombstone.
#pragma once

namespace platform {
class Machine;
}

namespace hangman {

struct HangmanState;

// Where the figure stands: its drawings and the name on its shirt lie inside this box, both
// corners included; the tombstone erases it.
struct FigureArea {
  static constexpr int kLeft = 150, kTop = 83, kRight = 300, kBottom = 360;
};
constexpr int kFigureSteps = 10;

// The whole game screen: the alphabet row and its caption, the gallows, the ground, the
// word's blanks on row 21 and the title panel.
void GallowsScreen(platform::Machine& machine, const HangmanState& game);
// Row 2: the letters not yet guessed; row 3: the caption under them.
void UnusedLetters(platform::Machine& machine);
// Step `step` (1..10) of the figure, on top of the earlier ones.
void HangmanStep(platform::Machine& machine, const HangmanState& game, int step);
// Erases the figure and draws the stone with TombName; leaves the text colour at 1.
void Tombstone(platform::Machine& machine, const HangmanState& game);

}  // namespace hangman
