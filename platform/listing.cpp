// The pattern listing of the DOS services.
#include <filesystem>
#include <set>

#include "platform/dos.h"
#include "platform/dos_names.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/machine.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr int kEntriesPerRow = 4;
// One row short of the grid, so that a row always ends with a line end of its own.
constexpr size_t kRowWidth = Text::kColumns - 1;

std::string DirectoryRow(const fs::path& dir) {
  std::string row = dir.string();
  return row.size() > kRowWidth ? row.substr(row.size() - kRowWidth) : row;
}

std::string FreeSpaceRow(const fs::path& dir) {
  std::error_code ec;
  fs::space_info space = fs::space(dir, ec);
  return NumberText(ec ? 0.0 : static_cast<double>(space.available)) + " Bytes free";
}

// "MATH    .FCD      ": the name padded to 8, a point, the extension padded to 3, 6 blanks.
std::string Entry(std::string_view name) {
  std::string key = NameKey(name);
  return key.substr(0, 8) + "." + key.substr(8) + "      ";
}

}  // namespace

void Dos::Files(std::string_view pattern) {
  std::string pattern_key = NameKey(pattern);
  fs::path dir = fs::current_path();
  Text& text = machine_.text();
  text.PrintLine(DirectoryRow(dir));

  // Names differing in case only are one DOS name. Only what the file services open is
  // listed: a link is no file of the directory.
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (FitsEightThree(name) && entry.symlink_status(ec).type() == fs::file_type::regular &&
        KeyMatches(pattern_key, NameKey(name)))
      names.insert(UpperCase(name));
  }
  if (names.empty()) throw BasicError(ErrorCode::kFileNotFound);

  int column = 0;
  for (const std::string& name : names) {
    text.Print(Entry(name));
    if (++column == kEntriesPerRow) {
      column = 0;
      text.NewLine();
    }
  }
  text.NewLine();
  text.PrintLine(FreeSpaceRow(dir));
}

}  // namespace platform
