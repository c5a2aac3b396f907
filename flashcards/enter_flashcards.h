// Menu choice 1: a new flashcard file, or more cards for one that exists.
#pragma once

namespace platform {
class Machine;
}

namespace flashcards {

struct FlashState;

// Asks for the name (again while the file can be neither read nor taken as new), offers to
// add to an existing file, asks for the two titles and then cards until "*END" or the 100th,
// and saves the set. Nothing is written before that save.
void EnterFlashcards(platform::Machine& machine, FlashState& flash);

}  // namespace flashcards
