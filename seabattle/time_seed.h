// The seed of the random generator from the time text, which the flashcard trainer takes too.
#pragma once

#include <string_view>

namespace seabattle {

// The seconds of one reading of the time text times the hours of a second reading (the
// same reading twice gives hours times seconds). 0 in the first hour and in the first second
// of every minute.
double TimeSeed(std::string_view seconds_reading, std::string_view hours_reading);

}  // namespace seabattle
