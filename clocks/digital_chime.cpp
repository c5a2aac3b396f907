/*
 * Turns the clock's digit text into a tune string and plays it; an empty string means silence for
 * that minute.
 */
#include "clocks/digital_chime.h"

#include "clocks/digital_state.h"
#include "platform/format.h"
#include "platform/machine.h"

namespace digitalclock {

std::string ChimeTune(std::string_view digits) {
  const int hc = static_cast<int>(platform::TextValue(digits.substr(0, 2)));
  const int mn = static_cast<int>(platform::TextValue(digits.substr(2, 2)));
  if (mn == 0) {
    std::string tune = "MBL4O2AFGC.P8CGAFP1P1";
    // One strike is added per hour: "0300" gives the opening tune and then "O2GP1" three times.
    for (int strike = 0; strike < hc; ++strike) tune += "O2GP1";
    return tune;
  }
  if (mn == 15 || mn == 30 || mn == 45) return "MBL4O2G";
  return "";
}

void Chime(platform::Machine& machine, const DigitalClock& clock) {
  if (clock.chime_switch == "N") return;
  const std::string tune = ChimeTune(clock.d);
  if (!tune.empty()) machine.speaker().Play(tune);
}

}  // namespace digitalclock
