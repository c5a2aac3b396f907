// Hangman KZOHNGMN: game after game on a word typed unseen by a second player or drawn from
// the built-in list, until "(E)nd" or F10 leaves for the menu.
#pragma once

namespace platform {
class Machine;
}

// The program's entry.
void KzoHangmanMain(platform::Machine& machine);

namespace hangman {

struct HangmanState;

// One game's road, in the order the program takes it.
// Title, the first name (first game only) and the word-source question, asked until it has a
// valid answer; "E" leaves for the menu, "Y" and "N" set the word.
void NewGame(platform::Machine& machine, HangmanState& game);
// Clears the game state and draws the game screen.
void GameSetUp(platform::Machine& machine, HangmanState& game);
// Guess after guess until the word is found or the tenth miss has been drawn (then LoseGame).
void GuessLoop(platform::Machine& machine, HangmanState& game);
// The loss: the word shown, a wait, the tombstone.
void LoseGame(platform::Machine& machine, HangmanState& game);
// Waits for a key or a click.
void NextGameWait(platform::Machine& machine, const HangmanState& game);

// The two sources of the mystery word: typed unseen, or drawn from the WordList.
void EnterTypedWord(platform::Machine& machine, HangmanState& game);
void PickListWord(platform::Machine& machine, HangmanState& game);

}  // namespace hangman
