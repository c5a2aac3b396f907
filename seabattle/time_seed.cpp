/*
 * Multiplies the last two characters of one time text by the first two of another: "14:05:30" read
 * twice gives 30 * 14 = 420.
 */
#include "seabattle/time_seed.h"

#include "platform/format.h"

namespace seabattle {

double TimeSeed(std::string_view seconds_reading, std::string_view hours_reading) {
  return platform::TextValue(seconds_reading.substr(seconds_reading.size() - 2)) *
         platform::TextValue(hours_reading.substr(0, 2));
}

}  // namespace seabattle
