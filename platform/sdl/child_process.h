// Running another program as a child of this one, with an argument vector (never a shell
// string), and waiting for it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Runs argv[0] (a path, not looked up on PATH) with `argv` and this process's environment,
// and waits. Returns its exit status, 128 + the signal for a child ended by a signal, or -1
// when it could not be started.
int SpawnAndWait(const std::vector<std::string>& argv);

}  // namespace platform
