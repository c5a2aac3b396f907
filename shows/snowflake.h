// The falling-snow mark of the winter scene and the six-picture show.
#pragma once

namespace platform {
class Machine;
}

// A white stroke from (x, y) to (x - 3, y + 5), never erased; real ends round as drawn.
void Snowflake(platform::Machine& machine, double x, double y);
