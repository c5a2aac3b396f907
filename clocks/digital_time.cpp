/*
 * Converts a 24-hour time text to the 12-hour form by replacing its first two characters, then
 * joins the hour and minute pairs, leaving out the separator.
 */
#include "clocks/digital_time.h"

#include "platform/format.h"

namespace digitalclock {

std::string TwelveHourForm(std::string_view time_text) {
  std::string t(time_text);
  const int hour = static_cast<int>(platform::TextValue(t.substr(0, 2)));
  if (hour > 12) {
    const std::string number = platform::NumberText(hour - 12);
    // Taking the last two characters keeps the width fixed for DigitText: 15 gives " 3", 22 gives
    // "10".
    t.replace(0, 2, number.substr(number.size() - 2));
  } else if (hour == 0) {
    t.replace(0, 2, "12");
  }
  return t;
}

std::string DigitText(std::string_view twelve_hour_text) {
  return std::string(twelve_hour_text.substr(0, 2)) + std::string(twelve_hour_text.substr(3, 2));
}

}  // namespace digitalclock
