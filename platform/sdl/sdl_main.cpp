#include "platform/sdl/sdl_main.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/sdl/sdl_backend.h"

namespace platform {

namespace {
// How long an error report stays on the screen when nobody presses a key.
constexpr double kReportHold_s = 30;

// The window closes first; the next program opens its own where this one was.
int StartInPlace(std::unique_ptr<SdlBackend> backend, const std::string& path, const char* name) {
  backend->HandDownPlace();
  backend.reset();
  // The program's own name as argv[0], as the old loader gave it.
  std::string program = path.substr(path.find_last_of('/') + 1);
  char* argv[] = {program.data(), nullptr};
  execv(path.c_str(), argv);
  std::fprintf(stderr, "%s: cannot start %s: %s\n", name, path.c_str(), std::strerror(errno));
  return 1;
}
}  // namespace

int RunWithSdl(const char* name, void (*entry)(Machine&)) {
  std::string error;
  std::unique_ptr<SdlBackend> backend = SdlBackend::Open(name, error);
  if (!backend) {
    std::fprintf(stderr, "%s: cannot open a window: %s\n", name, error.c_str());
    return 1;
  }
  RunResult result;
  {
    Machine machine(*backend);
    result = machine.Run(entry);
  }
  switch (result.outcome) {
    case RunResult::Outcome::kEnded:
      return result.status;
    case RunResult::Outcome::kStarted:
      return StartInPlace(std::move(backend), result.started, name);
    case RunResult::Outcome::kError:
    case RunResult::Outcome::kStopped:
      backend->HoldUntilKey(kReportHold_s);
      return 1;
    case RunResult::Outcome::kAborted:
      return 1;
  }
  return 1;
}

}  // namespace platform
