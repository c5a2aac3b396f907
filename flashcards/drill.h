// The flashcard drill: every card of a set asked once in random order, question side first,
// with the reveal wipe after each answer and a running score.
#pragma once

#include <string>

namespace platform {
class Machine;
}

namespace flashcards {

struct FlashState;

// Menu choice 3: seeds the generator, asks for a file (again and again until one opens) and
// the question side (not for MATH), loads the set and drills it.
void FlashcardDrill(platform::Machine& machine, FlashState& flash);

// The drill body, for a loaded set with `drill_side` set and the score at 0: random picks
// until too many hit cards already asked, then a sweep of the rest in file order; ends with
// EndOfDrill (at once for a set of no cards).
void DrillCards(platform::Machine& machine, FlashState& flash);

// The score as shown on row 27: "  Words = ###  ...  Correct = ###  ...  Score = ###%  ".
std::string ScoreLine(int words, int correct);

}  // namespace flashcards
