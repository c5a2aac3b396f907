// Hangman's input: the mouse at start-up, the word-source question and the guess of a letter.
// Both questions poll the mouse (when there is one) and the keyboard on every pass; a press of
// any button selects, and the answer comes once every button is up.
#pragma once

#include <string>

namespace platform {
class Machine;
}

namespace hangman {

struct HangmanState;

// Resets the mouse driver; `presence` becomes "Y" when one answered, else "N".
void MouseInit(platform::Machine& machine, std::string& presence);

// Asks on row 7 whether a second player types the mystery word, with "(N)o" lit and the
// pointer on it. The answer: "Y", "N" or "E" after a click on a label, or the key pressed,
// upper-cased. Leaves the text colour at 15 and the pointer hidden.
std::string AskWordSource(platform::Machine& machine, const HangmanState& game);

// One guess from a click on the alphabet row (the letter under the pointer lights up) or a
// key A-Z in either case; other keys beep. Sets the state's letter number and letter; leaves
// the text colour at 15, the pointer hidden after a click and shown after a key.
void GetLetter(platform::Machine& machine, HangmanState& game);

}  // namespace hangman
