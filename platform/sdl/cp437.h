// Typed text from the host (UTF-8) to the code-page-437 characters the programs read.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

// The code-page-437 character (32-126, 128-255) of a Unicode code point; -1 when the code
// page has none.
int Cp437FromCodePoint(char32_t code_point);

// One entry per code point of `utf8`: its code-page-437 character or -1. A malformed byte
// counts as one code point without a character.
std::vector<int> Cp437FromUtf8(std::string_view utf8);

}  // namespace platform
