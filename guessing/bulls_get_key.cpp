/*
 * Waits for one key behind a block that the caller's next print overwrites.
 */
#include "guessing/bulls_get_key.h"

#include "platform/format.h"
#include "platform/machine.h"

namespace bulls {

void GetKey(platform::Machine& machine, std::string& key) {
  // Callers reuse the string, and a leftover key would end the polling at once.
  key.clear();
  machine.text().Print("\xDB");
  while (key.empty()) key = machine.keyboard().Inkey();
  key = platform::UpperCase(key);
  machine.text().Locate(machine.text().Row(), machine.text().Column() - 1);
}

}  // namespace bulls
