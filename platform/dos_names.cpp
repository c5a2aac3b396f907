/*
 * Checks bare file names and turns them into forms that can be compared. Split does the checking
 * for DosName, FitsEightThree and NameKey, which then cut, measure or pad the parts it returns.
 * Keys from NameKey go to KeyMatches, while FindIgnoringCase compares whole names and needs no
 * key.
 */
#include "platform/dos_names.h"

#include "platform/errors.h"
#include "platform/format.h"

namespace platform {

namespace {

// Taken as unsigned so that bytes from 128 up pass; as negative chars they would count as control
// characters.
bool Refused(unsigned char c) {
  return c < 32 ||
         std::string_view("\"*+,/:;<=>?[\\]|").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsWildcard(char c) {
  return c == '*' || c == '?';
}

struct Parts {
  std::string_view base, ext;
  bool point = false;
};

// Split at the one point; nullopt when the name is refused. Wildcards pass when allowed.
std::optional<Parts> Split(std::string_view name, bool wildcards) {
  for (char c : name)
    if (Refused(static_cast<unsigned char>(c)) && !(wildcards && IsWildcard(c)))
      return std::nullopt;
  Parts p;
  size_t point = name.find('.');
  // Without a point, npos makes the whole name the base.
  p.base = name.substr(0, point);
  if (point != std::string_view::npos) {
    p.point = true;
    p.ext = name.substr(point + 1);
    if (p.ext.find('.') != std::string_view::npos) return std::nullopt;
  }
  if (p.base.empty()) return std::nullopt;
  return p;
}

// One part padded to `width`; a '*' fills the rest with '?'.
std::string PartKey(std::string_view part, size_t width) {
  std::string key = UpperCase(part.substr(0, width));
  size_t star = key.find('*');
  if (star != std::string::npos) key.replace(star, std::string::npos, width - star, '?');
  key.resize(width, ' ');
  return key;
}

}  // namespace

std::string DosName(std::string_view name) {
  std::optional<Parts> p = Split(name, false);
  if (!p) throw BasicError(ErrorCode::kBadFileName);
  std::string out(p->base.substr(0, 8));
  if (!p->ext.empty()) out += "." + std::string(p->ext.substr(0, 3));
  return out;
}

bool FitsEightThree(std::string_view host_name) {
  std::optional<Parts> p = Split(host_name, false);
  // "A." does not fit, since DosName would drop its point.
  return p && p->base.size() <= 8 && p->ext.size() <= 3 && !(p->point && p->ext.empty());
}

std::string NameKey(std::string_view name) {
  std::optional<Parts> p = Split(name, true);
  if (!p) throw BasicError(ErrorCode::kBadFileName);
  return PartKey(p->base, 8) + PartKey(p->ext, 3);
}

// Both keys need the same length, as the 11 characters of NameKey give.
bool KeyMatches(std::string_view pattern_key, std::string_view name_key) {
  for (size_t i = 0; i < pattern_key.size(); ++i)
    if (pattern_key[i] != '?' && pattern_key[i] != name_key[i]) return false;
  return true;
}

std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& dir,
                                                      std::string_view dos_name) {
  std::string wanted = UpperCase(dos_name);
  std::optional<std::filesystem::path> found;
  // With `ec`, a directory that cannot be opened yields no entries, hence nullopt.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (UpperCase(name) != wanted) continue;
    if (name == dos_name) return entry.path();
    // Keeping the smallest name makes the result independent of the order in which the host lists
    // entries.
    if (!found || name < found->filename().string()) found = entry.path();
  }
  return found;
}

}  // namespace platform
