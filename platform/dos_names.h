// File names as DOS had them: bare 8.3 names, any case, matched against patterns with
// '*' and '?'. Pure rules; the directory is looked at in dos.cpp.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A program's name for a file, checked and cut to 8.3 ("SPANISHWORDS.FCD" -> "SPANISHW.FCD",
// "A." -> "A"). Refused ("Bad file name"): empty base name, a second point, a control
// character (NUL included) or one of " * + , / : ; < = > ? [ \ ] |.
std::string DosName(std::string_view name);

// Whether a host file name is a DOS name as it stands (no cut needed), in any case.
bool FitsEightThree(std::string_view host_name);

// The 11 characters DOS compared of a name or a pattern: base padded with blanks to 8,
// extension to 3, upper case; a '*' fills the rest of its part with '?'. Refused as DosName
// refuses, but for the wildcards.
std::string NameKey(std::string_view name);
// Whether a name's key matches a pattern's key ('?' matches any character, a blank too).
bool KeyMatches(std::string_view pattern_key, std::string_view name_key);

// The entry in `dir` whose name equals `dos_name` ignoring case, whatever it is (a link is
// not followed): the exact spelling when there is one, else the first in byte order.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& dir,
                                                      std::string_view dos_name);

}  // namespace platform
