#include "platform/dos.h"

#include <algorithm>
#include <filesystem>
#include <optional>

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

Dos::Dos(Machine& machine) : machine_(machine) {}

// Files that outlive the machine close themselves without it.
Dos::~Dos() {
  for (DosFile* f : open_files_) f->listed_ = false;
}

std::string Dos::HostPath(std::string_view name) const {
  std::string dos_name = DosName(name);
  std::optional<fs::path> found = FindIgnoringCase(fs::current_path(), dos_name);
  return found ? found->filename().string() : dos_name;
}

bool Dos::Exists(std::string_view name) const {
  return FindIgnoringCase(fs::current_path(), DosName(name)).has_value();
}

void Dos::Rename(std::string_view from, std::string_view to) {
  std::string from_name = DosName(from), to_name = DosName(to);
  fs::path dir = fs::current_path();
  std::optional<fs::path> source = FindIgnoringCase(dir, from_name);
  if (!source) throw BasicError(ErrorCode::kFileNotFound);
  // The host's rename would replace the target silently.
  if (FindIgnoringCase(dir, to_name) || fs::exists(dir / to_name))
    throw BasicError(ErrorCode::kFileAlreadyExists);
  std::error_code ec;
  fs::rename(*source, dir / to_name, ec);
  if (ec) ThrowHostError(ec.value());
}

void Dos::Replace(std::string_view from, std::string_view to) {
  std::string from_name = DosName(from), to_name = DosName(to);
  fs::path dir = fs::current_path();
  std::optional<fs::path> source = FindIgnoringCase(dir, from_name);
  if (!source) throw BasicError(ErrorCode::kFileNotFound);
  // Over the file as it is spelt on disk, so no second spelling of the name is left.
  std::optional<fs::path> target = FindIgnoringCase(dir, to_name);
  std::error_code ec;
  fs::rename(*source, target ? *target : dir / to_name, ec);
  if (ec) ThrowHostError(ec.value());
}

void Dos::Kill(std::string_view name) {
  std::optional<fs::path> found = FindIgnoringCase(fs::current_path(), DosName(name));
  if (!found) throw BasicError(ErrorCode::kFileNotFound);
  std::error_code ec;
  fs::remove(*found, ec);
  if (ec) ThrowHostError(ec.value());
}

void Dos::CloseAll() {
  std::optional<BasicError> failure;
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
