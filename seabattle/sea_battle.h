// The sea battle KZOSEA: its entry, the way to a fresh game, and the hand-over from the
// placement to the battle.
#pragma once

namespace platform {
class Machine;
}

// The program's entry: game after game until F10 or "No" leaves for the menu.
void KzoSeaMain(platform::Machine& machine);

namespace seabattle {

struct SeaState;

// Thrown by PlayAgain's "Yes": the program starts afresh from its first statement.
struct NewGame {};

// The battle, from the computer's deployment on; entered at the end of PaintFleet with the
// pointer hidden. Never returns: it ends in NewGame or QuitToMenu.
[[noreturn]] void ComputerDeploy(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
