// The whole state of the digital clock KZOCLOCK, one value per run.
#pragma once

#include <string>

namespace digitalclock {

struct DigitalClock {
  std::string last_text;     // the time text of the previous pass, as the clock gave it
  std::string t;             // T: the time text of the pass in its 12-hour form
  std::string d;             // D: the hour and minute characters of T
  std::string e;             // E: the digit text the cells show
  std::string colon_text;    // the text on which the colon last changed
  int colon_phase = 0;       // 1: the colon is dark and lights next
  std::string chime_switch;  // ChimeSwitch
};

}  // namespace digitalclock
