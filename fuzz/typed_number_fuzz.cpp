// A typed numeric line of any keys: the answer is a 16-bit number or the question is asked
// again; never a crash or a hang.
#include <cstdint>

#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::HeadlessOptions options;
  options.dry_limit_s = 1;
  platform::HeadlessBackend hb(options);
  platform::Machine m(hb);
  // Even bytes are characters, odd ones (the next byte the scan code) extended keys.
  for (size_t i = 0; i < size; ++i) {
    if (data[i] % 2 == 1 && i + 1 < size) {
      hb.script().Extended(data[++i]);
    } else {
      hb.script().Key(data[i]);
    }
  }
  hb.script().Line("").Line("7");
  try {
    m.keyboard().InputInteger("How many");
  } catch (const platform::HostAbort&) {
    __builtin_trap();  // an answer of 7 always ends the question
  }
  return 0;
}
