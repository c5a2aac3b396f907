// The six-picture show KZOFLY: its entry and the two waits between pictures.
#pragma once

namespace platform {
class Machine;
}

// The program's entry: the six pictures in an endless loop until F10 leaves for the menu.
void KzoFlyMain(platform::Machine& machine);

namespace fly {

// Holds the picture for `seconds`, rounded halves to even, or until a key goes down while it
// waits; 0 waits for a key alone. Keys pressed before it began do not end it.
void HoldPicture(platform::Machine& machine, double seconds);
// Waits 2 seconds (a key ends the wait) at row 30, then 30 line ends there scroll the whole
// picture off the top of the screen.
void ScrollAway(platform::Machine& machine);

}  // namespace fly
