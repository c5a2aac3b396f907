// Menu choice 4: one flashcard file deleted once the user confirms it.
#pragma once

namespace platform {
class Machine;
}

namespace flashcards {

struct FlashState;

// Asks for the name, checks that the file opens, asks Y or N and deletes it on Y. A file
// that cannot be opened or deleted gets the message and a 3-second pause.
void DeleteFlashcardFile(platform::Machine& machine, FlashState& flash);

}  // namespace flashcards
