// The way back to the menu, which every program of the pack but the menu takes on F10 and
// from its own quit choices.
#pragma once

namespace platform {
class Machine;
}

// Clears the screen and starts KZOMENU.EXE in place of the running program. When the menu
// cannot be started the program ends quietly (status 0), the screen left cleared. Never
// returns: it leaves by platform::ProgramStart or platform::ProgramEnd.
[[noreturn]] void QuitToMenu(platform::Machine& machine);
