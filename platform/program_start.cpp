// Starting programs: in place of the running one, or as a child through the interpreter.
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/dos.h"
#include "platform/dos_names.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/machine.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A regular file with an execute bit; a program may be a link to one.
bool IsExecutable(const fs::path& file) {
  std::error_code ec;
  fs::file_status status = fs::status(file, ec);
  fs::perms p = status.permissions();
  return !ec && fs::is_regular_file(status) &&
         (p & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) !=
             fs::perms::none;
}

// Compares what follows the first point, folded to upper case, so `ext` must come in upper case
// and without its point: "run.bat" matches "BAT".
bool HasExtension(std::string_view dos_name, std::string_view ext) {
  size_t point = dos_name.find('.');
  return point != std::string_view::npos && UpperCase(dos_name.substr(point + 1)) == ext;
}

}  // namespace

void Dos::Run(std::string_view name) {
  std::string dos_name = DosName(name);
  if (dos_name.find('.') == std::string::npos) dos_name += ".EXE";
  std::optional<fs::path> file = FindIgnoringCase(fs::current_path(), dos_name);
  if (!file || !IsExecutable(*file)) throw BasicError(ErrorCode::kFileNotFound);
  // Reached only once the target is known to be startable, so a Run that fails for a missing file
  // leaves the open files alone.
  CloseAll();
  throw ProgramStart{fs::absolute(*file).string()};
}

void Dos::Shell(std::string_view command) {
  std::vector<std::string> words;
  // At the last word find gives npos, which min turns into the size, and `start` then moves past
  // it to end the loop. Two spaces in a row give end == start and add no empty word.
  for (size_t start = 0; start < command.size();) {
    size_t end = std::min(command.find(' ', start), command.size());
    if (end > start) words.emplace_back(command.substr(start, end - start));
    start = end + 1;
  }

  std::optional<fs::path> file;
  bool batch = false;
  if (!words.empty() && FitsEightThree(words[0])) {
    file = FindIgnoringCase(fs::current_path(), words[0]);
    batch = HasExtension(words[0], "BAT");
    std::error_code ec;
    // The interpreter only reads a batch file, so that needs no execute bit; anything else is
    // started directly and does.
    if (file && !(batch ? fs::is_regular_file(*file, ec) : IsExecutable(*file))) file.reset();
  }
  if (!file) {
    machine_.text().PrintLine("Bad command or file name");
    return;
  }
  std::vector<std::string> argv;
  if (batch) argv.push_back("/bin/sh");
  argv.push_back(fs::absolute(*file).string());
  // A file was found, so words[0] exists: "GO.BAT 5" becomes /bin/sh, the full path, 5.
  argv.insert(argv.end(), words.begin() + 1, words.end());
  if (machine_.backend().RunChild(argv) == -1) throw BasicError(ErrorCode::kFileNotFound);
}

}  // namespace platform
