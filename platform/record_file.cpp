#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/dos.h"
#include "platform/dos_errors.h"
#include "platform/errors.h"
#include "platform/machine.h"

namespace platform {

namespace {

constexpr int64_t kBlockBytes = 64 * 1024;

void CheckRecordNumber(int64_t n) {
  if (n < 1 || n > RecordFile::kMaxRecord) throw BasicError(ErrorCode::kBadRecordNumber);
}

// Unbuffered: the record buffer is the only one, so a failed write is seen where it happens.
std::FILE* Open(const std::string& path, const char* mode) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (!file) ThrowHostError(errno);
  std::setvbuf(file, nullptr, _IONBF, 0);
  return file;
}

}  // namespace

RecordFile::RecordFile(Machine& machine, std::string_view name, int record_length)
    : DosFile(machine), path_(machine.dos().HostPath(name)), record_length_(record_length) {
  if (record_length < 1) throw BasicError(ErrorCode::kIllegalFunctionCall);
  created_ = !machine.dos().Exists(name);
  std::error_code ec;
  length_ = created_ ? 0 : static_cast<int64_t>(std::filesystem::file_size(path_, ec));
  if (ec) ThrowHostError(ec.value());
  // Whole records to a block, so that no record is split between two.
  int64_t records = std::max<int64_t>(1, kBlockBytes / record_length);
  block_.resize(static_cast<size_t>(records * record_length));
  // Opened last: a constructor that throws after the open would leave the file open.
  // A new file is created exclusively: nothing that stands there meanwhile is followed.
  file_ = Open(path_, created_ ? "w+bx" : "rb");
  writable_ = created_;
}

RecordFile::~RecordFile() {
  CloseAtDestruction();
}

int64_t RecordFile::Count() const {
  int64_t whole = length_ / record_length_, twice_rest = 2 * (length_ % record_length_);
  // Halves to even: 24 bytes of 48 count 0 records, 72 count 2.
  if (twice_rest > record_length_ || (twice_rest == record_length_ && whole % 2 == 1)) ++whole;
  return whole;
}

std::string RecordFile::Get(int64_t n) {
  CheckRecordNumber(n);
  if (!file_) throw BasicError(ErrorCode::kBadFileMode);
  int64_t offset = (n - 1) * record_length_;
  if (offset >= length_) return std::string(record_length_, ' ');
  Buffer(offset);
  return block_.substr(static_cast<size_t>(offset - block_start_), record_length_);
}

void RecordFile::Put(int64_t n, std::string_view data) {
  CheckRecordNumber(n);
  if (!file_) throw BasicError(ErrorCode::kBadFileMode);
  if (!writable_) OpenForWriting();
  int64_t offset = (n - 1) * record_length_;
  if (offset > length_) {
    // The gap goes straight to the file; the buffer holds blanks past the end already.
    Flush();
    std::string blanks(static_cast<size_t>(std::min(offset - length_, kBlockBytes)), ' ');
    while (length_ < offset) {
      size_t count = static_cast<size_t>(std::min<int64_t>(offset - length_, kBlockBytes));
      Write(length_, blanks.data(), count);
      length_ += count;
    }
  }
  Buffer(offset);
  size_t at = static_cast<size_t>(offset - block_start_);
  std::string record(data.substr(0, record_length_));
  record.resize(record_length_, ' ');
  block_.replace(at, record.size(), record);
  if (dirty_begin_ == dirty_end_) {
    dirty_begin_ = at;
    dirty_end_ = at + record.size();
  } else {
    dirty_begin_ = std::min(dirty_begin_, at);
    dirty_end_ = std::max(dirty_end_, at + record.size());
  }
  length_ = std::max(length_, offset + record_length_);
}

void RecordFile::Close() {
  Forget();
  if (!file_) return;
  std::optional<BasicError> failure;
  try {
    Flush();
  } catch (const BasicError& e) {
    failure = e;
  }
  int closed = std::fclose(file_);
  int error_number = errno;
  file_ = nullptr;
  if (failure) throw *failure;
  if (closed != 0) ThrowHostError(error_number);
}

void RecordFile::OpenForWriting() {
  // Checked again: the name must still be a regular file of the directory.
  std::string path = machine_.dos().HostPath(path_);
  std::FILE* file = Open(path, "r+b");
  std::fclose(file_);
  file_ = file;
  writable_ = true;
}

void RecordFile::Buffer(int64_t offset) {
  int64_t size = static_cast<int64_t>(block_.size());
  int64_t start = offset / size * size;
  if (start == block_start_) return;
  Flush();
  block_start_ = -1;
  std::fill(block_.begin(), block_.end(), ' ');
  // Flushed, so the file holds every byte before `length_`; what lies past it stays blank.
  size_t count = static_cast<size_t>(std::clamp<int64_t>(length_ - start, 0, size));
  if (count > 0 && (std::fseek(file_, static_cast<long>(start), SEEK_SET) != 0 ||
                    std::fread(block_.data(), 1, count, file_) != count))
    ThrowHostError(errno);
  block_start_ = start;
}

void RecordFile::Flush() {
  if (dirty_begin_ == dirty_end_) return;
  size_t begin = dirty_begin_, end = dirty_end_;
  dirty_begin_ = dirty_end_ = 0;
  Write(block_start_ + static_cast<int64_t>(begin), block_.data() + begin, end - begin);
}

void RecordFile::Write(int64_t offset, const char* bytes, size_t count) {
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fwrite(bytes, 1, count, file_) != count)
    ThrowHostError(errno);
}

}  // namespace platform
