#include "platform/dos.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/dos_errors.h"
#include "platform/dos_names.h"
#include "platform/errors.h"
#include "platform/machine.h"

namespace platform {

namespace fs = std::filesystem;

DosFile::DosFile(Machine& machine) : machine_(machine) {
  machine.dos().open_files_.push_back(this);
}

DosFile::~DosFile() {
  Forget();
}

void DosFile::Forget() {
  if (!listed_) return;
  listed_ = false;
  std::erase(machine_.dos().open_files_, this);
}

void DosFile::CloseAtDestruction() {
  bool machine_there = listed_;  // a file the machine outlived is closed quietly
  try {
    Close();
  } catch (const BasicError& e) {
    if (machine_there && !machine_.dos().unreported_) machine_.dos().unreported_ = e;
  }
}

Dos::Dos(Machine& machine) : machine_(machine) {}

// Files that outlive the machine close themselves without it.
Dos::~Dos() {
  for (DosFile* f : open_files_) f->listed_ = false;
}

namespace {

bool IsRegular(const fs::path& entry) {
  std::error_code ec;
  return fs::symlink_status(entry, ec).type() == fs::file_type::regular;
}

// The file of the current directory that the DOS name names, if there is one; anything there
// but a regular file is refused, never followed.
std::optional<fs::path> FindFile(const std::string& dos_name) {
  std::optional<fs::path> found = FindIgnoringCase(fs::current_path(), dos_name);
  if (found && !IsRegular(*found)) throw BasicError(ErrorCode::kPathFileAccessError);
  return found;
}

fs::path ExistingFile(std::string_view name) {
  std::optional<fs::path> found = FindFile(DosName(name));
  if (!found) throw BasicError(ErrorCode::kFileNotFound);
  return *found;
}

}  // namespace

std::string Dos::HostPath(std::string_view name) const {
  std::string dos_name = DosName(name);
  std::optional<fs::path> found = FindFile(dos_name);
  return found ? found->filename().string() : dos_name;
}

bool Dos::Exists(std::string_view name) const {
  return FindIgnoringCase(fs::current_path(), DosName(name)).has_value();
}

void Dos::Rename(std::string_view from, std::string_view to) {
  fs::path source = ExistingFile(from);
  std::string to_name = DosName(to);
  // The host's rename would replace the target silently.
  if (FindIgnoringCase(fs::current_path(), to_name))
    throw BasicError(ErrorCode::kFileAlreadyExists);
  std::error_code ec;
  fs::rename(source, fs::current_path() / to_name, ec);
  if (ec) ThrowHostError(ec.value());
}

void Dos::Replace(std::string_view from, std::string_view to) {
  fs::path source = ExistingFile(from);
  std::string to_name = DosName(to);
  // Over the file as it is spelt on disk, so no second spelling of the name is left.
  std::optional<fs::path> target = FindFile(to_name);
  if (target) {
    // Replacing a file writes it: one the program may not write stays as it is.
    std::FILE* probe = std::fopen(target->c_str(), "r+b");
    if (!probe) ThrowHostError(errno);
    std::fclose(probe);
  }
  std::error_code ec;
  fs::rename(source, target ? *target : fs::current_path() / to_name, ec);
  if (ec) ThrowHostError(ec.value());
}

void Dos::Kill(std::string_view name) {
  std::error_code ec;
  fs::remove(ExistingFile(name), ec);
  if (ec) ThrowHostError(ec.value());
}

void Dos::CloseAll() {
  std::optional<BasicError> failure = std::exchange(unreported_, std::nullopt);
  while (!open_files_.empty()) {
    try {
      open_files_.back()->Close();  // takes itself off the list first
    } catch (const BasicError& e) {
      if (!failure) failure = e;
    }
  }
  if (failure) throw *failure;
}

}  // namespace platform
