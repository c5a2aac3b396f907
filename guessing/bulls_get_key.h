// The program's one way of reading a key.
#pragma once

#include <string>

namespace platform {
class Machine;
}

namespace bulls {

// Prints the full block at the cursor, polls until a key comes, upper-cases it (an extended
// key is its zero character and scan code) into `key` and puts the cursor back on the
// block. The key is not echoed.
void GetKey(platform::Machine& machine, std::string& key);

}  // namespace bulls
