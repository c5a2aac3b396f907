// The built-in list of mystery words: 137 words in a fixed order, doubles kept (AMERICA,
// FRANCE, HOLIDAY and QUICK stand twice and are drawn twice as often), then the end marker,
// stored twice; reading stops at the first.
#pragma once

#include <array>
#include <string_view>

namespace hangman {

constexpr int kWordListSize = 139;
constexpr std::string_view kEndMarker = "*END*";

extern const std::array<std::string_view, kWordListSize> WordList;

}  // namespace hangman
