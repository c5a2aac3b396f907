#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/dos.h"
#include "platform/dos_errors.h"
#include "platform/errors.h"
#include "platform/machine.h"

namespace platform {

namespace {

constexpr int kMaxRecord = 16777215;

void CheckRecordNumber(int n) {
  if (n < 1 || n > kMaxRecord) throw BasicError(ErrorCode::kBadRecordNumber);
}

}  // namespace

RecordFile::RecordFile(Machine& machine, std::string_view name, int record_length)
    : DosFile(machine), record_length_(record_length) {
  if (record_length < 1) throw BasicError(ErrorCode::kIllegalFunctionCall);
  std::string path = machine.dos().HostPath(name);
  std::error_code ec;
  created_ = !std::filesystem::exists(path, ec);
  file_ = std::fopen(path.c_str(), created_ ? "w+b" : "r+b");
  if (!file_) ThrowHostError(errno);
  length_ = created_ ? 0 : static_cast<int64_t>(std::filesystem::file_size(path, ec));
}

RecordFile::~RecordFile() {
  try {
    Close();
  } catch (const BasicError&) {
    // Nothing is left to tell on the way out.
  }
}

int RecordFile::Count() const {
  int64_t whole = length_ / record_length_, twice_rest = 2 * (length_ % record_length_);
  // Halves to even: 24 bytes of 48 count 0 records, 72 count 2.
  if (twice_rest > record_length_ || (twice_rest == record_length_ && whole % 2 == 1)) ++whole;
  return static_cast<int>(whole);
}

std::string RecordFile::Get(int n) {
  CheckRecordNumber(n);
  std::string record(record_length_, ' ');
  int64_t offset = static_cast<int64_t>(n - 1) * record_length_;
  if (file_ && offset < length_) {
    size_t available = static_cast<size_t>(std::min<int64_t>(record_length_, length_ - offset));
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fread(record.data(), 1, available, file_) != available)
      ThrowHostError(errno);
  }
  return record;
}

void RecordFile::Put(int n, std::string_view data) {
  CheckRecordNumber(n);
  if (!file_) throw BasicError(ErrorCode::kBadFileMode);
  std::string record(data.substr(0, record_length_));
  record.resize(record_length_, ' ');
  int64_t offset = static_cast<int64_t>(n - 1) * record_length_;
  if (offset > length_) record.insert(0, static_cast<size_t>(offset - length_), ' ');
  int64_t from = std::min(offset, length_);
  if (std::fseek(file_, static_cast<long>(from), SEEK_SET) != 0 ||
      std::fwrite(record.data(), 1, record.size(), file_) != record.size())
    ThrowHostError(errno);
  length_ = std::max(length_, from + static_cast<int64_t>(record.size()));
}

void RecordFile::Close() {
  Forget();
  if (!file_) return;
  int failed = std::fclose(file_);
  file_ = nullptr;
  if (failed) throw BasicError(ErrorCode::kDiskFull);
}

}  // namespace platform
