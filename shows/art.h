// The pattern show KZOART: mirrored quilts and a field of dots, each recoloured by random
// palette changes, for ever until F10 goes back to the menu.
#pragma once

namespace platform {
class Machine;
}

// The program's entry: a fresh state and the show.
void KzoArtMain(platform::Machine& machine);

namespace art {

struct ArtState;

// The mode, the seed from the clock and the F10 trap, then the six phases in a loop without
// end, each begun with the show's colours and followed by a 3-second pause.
[[noreturn]] void PatternShow(platform::Machine& machine, ArtState& state);

}  // namespace art
