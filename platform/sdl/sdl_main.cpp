// Placeholder until the window backend lands.
#include "platform/sdl/sdl_main.h"

#include <cstdio>

namespace platform {

int RunWithSdl(const char* name, void (*)(Machine&)) {
  std::fprintf(stderr, "%s: no window backend yet\n", name);
  return 1;
}

}  // namespace platform
