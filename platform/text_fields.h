// Comma-separated fields of a text file, taken from a byte source a buffer at a time, so a
// file of any size costs one buffer of memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class TextFields {
 public:
  // The longest text the old runtime held: the rest of a longer field is skipped.
  static constexpr size_t kLongestField = 32767;
  // Fills up to `size` bytes at `into` and answers how many; 0 at the end of the source.
  using Source = std::function<size_t(char* into, size_t size)>;

  explicit TextFields(Source source, size_t buffer_size = 64 * 1024);

  // Whether the source holds no more bytes.
  bool AtEnd() { return !Available(); }
  // The next field: it ends at a comma or a line end (CR LF, LF or CR), which is passed
  // over; leading blanks are skipped and trailing blanks dropped. Of a longer field only the
  // first kLongestField characters are kept. Call only when not AtEnd.
  std::string Next();

 private:
  // Whether a byte is at the read position; takes the next buffer when this one is spent.
  bool Available();

  Source source_;
  std::vector<char> buffer_;
  size_t pos_ = 0, end_ = 0;
};

}  // namespace platform
