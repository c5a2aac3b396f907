// The digital clock's texts: the 12-hour form of a time text and the digit text it shows.
#pragma once

#include <string>
#include <string_view>

namespace digitalclock {

// A time text "HH:MM:SS" (hours 00 to 24) in the 12-hour form: 13 to 21 a blank and the digit,
// 22 and 23 10 and 11, 24 and 00 12; 01 to 12 unchanged, leading zero kept.
std::string TwelveHourForm(std::string_view time_text);
// The four characters the cells show: the hour's two and the minutes' two.
std::string DigitText(std::string_view twelve_hour_text);

}  // namespace digitalclock
