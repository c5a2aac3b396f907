// Bulls and cows KZOBULL: find a secret of 3 or 4 distinct digits in 15 guesses.
#pragma once

namespace platform {
class Machine;
}

// The program's entry: games until F10 leaves for the menu; it never returns (declared as
// the generated main declares it).
void KzoBullMain(platform::Machine& machine);
