// Menu choice 2: cards of an existing file corrected by item number, page by page.
#pragma once

namespace platform {
class Machine;
}

namespace flashcards {

struct FlashState;

// Loads the named file (a missing or unreadable one: the message and back to the menu,
// nothing saved) and offers its items in pages of up to 11; "*END" saves the set.
void ModifyFlashcards(platform::Machine& machine, FlashState& flash);

}  // namespace flashcards
