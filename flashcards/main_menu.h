// The main menu: six choices picked by one digit key.
#pragma once

namespace platform {
class Machine;
}

namespace flashcards {

struct FlashState;

// Draws the menu from scratch and runs the chosen feature, again and again; every feature
// ends by returning here. Leaves only through choice 9 or F10 (QuitToMenu).
[[noreturn]] void MainMenu(platform::Machine& machine, FlashState& flash);

}  // namespace flashcards
