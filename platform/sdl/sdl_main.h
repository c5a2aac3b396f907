// Run a program in a window: the thin main of every program of the pack.
#pragma once

#include <functional>

#include "platform/machine.h"

namespace platform {

// Opens a window titled `name`, runs `entry` on a machine over the SDL backend, and then
// ends, or starts in this process's place the program it asked for. Without a display: a
// one-line message on stderr and status 1.
int RunWithSdl(const char* name, void (*entry)(Machine&));

}  // namespace platform
