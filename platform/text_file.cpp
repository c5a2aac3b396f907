#include <cerrno>
#include <filesystem>

#include "platform/dos.h"
#include "platform/dos_errors.h"
#include "platform/errors.h"
#include "platform/machine.h"

namespace platform {

TextReader::TextReader(Machine& machine, std::string_view name) : DosFile(machine) {
  std::string path = machine.dos().HostPath(name);
  fields_.emplace([this](char* into, size_t size) {
    size_t n = std::fread(into, 1, size, file_);
    if (n == 0 && std::ferror(file_)) throw BasicError(ErrorCode::kPathFileAccessError);
    return n;
  });
  // Opened last: a constructor that throws after the open would leave the file open.
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) ThrowHostError(errno);
}

TextReader::~TextReader() {
  Close();
}

std::string TextReader::ReadField() {
  if (AtEnd()) throw BasicError(ErrorCode::kInputPastEnd);
  return fields_->Next();
}

void TextReader::Close() {
  Forget();
  fields_.reset();
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

TextWriter::TextWriter(Machine& machine, std::string_view name)
    : DosFile(machine), path_(machine.dos().HostPath(name)) {
  // A leading point is no DOS name: the half-written file is never found or listed.
  temp_path_ = "." + path_ + ".new";
  // What a crash left there goes; the new one is created exclusively, so nothing that stands
  // there meanwhile is followed.
  std::error_code ec;
  std::filesystem::remove(temp_path_, ec);
  file_ = std::fopen(temp_path_.c_str(), "wbx");
  if (!file_) ThrowHostError(errno);
}

TextWriter::~TextWriter() {
  CloseAtDestruction();
}

void TextWriter::WriteLine(std::string_view line) {
  if (!file_) throw BasicError(ErrorCode::kBadFileMode);
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
      std::fwrite("\r\n", 1, 2, file_) != 2)
    throw BasicError(ErrorCode::kDiskFull);
}

void TextWriter::Close() {
  if (!Finish()) throw BasicError(ErrorCode::kDiskFull);
}

bool TextWriter::Finish() {
  Forget();
  if (!file_) return true;
  bool written = std::fflush(file_) == 0 && !std::ferror(file_);
  written = std::fclose(file_) == 0 && written;
  file_ = nullptr;
  std::error_code ec;
  if (written) std::filesystem::rename(temp_path_, path_, ec);
  if (written && !ec) return true;
  std::filesystem::remove(temp_path_, ec);
  return false;
}

}  // namespace platform
