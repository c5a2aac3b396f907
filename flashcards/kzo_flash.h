// The flashcard trainer KZOFLASH: its entry.
#pragma once

namespace platform {
class Machine;
}

// The program's entry: the title, then the main menu until choice 9 or F10 leaves for the
// menu program.
void KzoFlashMain(platform::Machine& machine);
