// Host failures of file work as the DOS errors the programs know.
#pragma once

namespace platform {

// Throws the BasicError for an errno value: a missing file "File not found", no room "Disk
// full", no right "Permission denied", anything else "Path/File access error".
[[noreturn]] void ThrowHostError(int error_number);

}  // namespace platform
