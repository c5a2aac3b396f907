#include "platform/text_fields.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
bool EndsField(char c) {
  return c == ',' || c == '\r' || c == '\n';
}
}  // namespace

TextFields::TextFields(Source source, size_t buffer_size)
    : source_(std::move(source)), buffer_(std::max<size_t>(buffer_size, 1)) {}

bool TextFields::Available() {
  if (pos_ < end_) return true;
  // Spent before the source is asked, so a read that fails leaves nothing to be read again.
  pos_ = end_ = 0;
  end_ = source_ ? source_(buffer_.data(), buffer_.size()) : 0;
  if (end_ == 0) source_ = nullptr;  // a source is not asked again once it has ended
  return end_ > 0;
}

std::string TextFields::Next() {
  while (Available() && buffer_[pos_] == ' ') ++pos_;
  std::string field;
  while (Available()) {
    const char* begin = buffer_.data() + pos_;
    const char* stop =
        std::find_if(begin, static_cast<const char*>(buffer_.data() + end_), EndsField);
    const size_t length = static_cast<size_t>(stop - begin);
    field.append(begin, std::min(length, kLongestField - field.size()));
    pos_ += length;
    if (pos_ < end_) break;  // at the separator
  }
  field.erase(field.find_last_not_of(' ') + 1);
  if (Available()) {
    const char separator = buffer_[pos_++];
    if (separator == '\r' && Available() && buffer_[pos_] == '\n') ++pos_;
  }
  return field;
}

}  // namespace platform
