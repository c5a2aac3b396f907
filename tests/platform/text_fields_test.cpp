/*
 * Splits text into fields at commas and line ends while reading it through a buffer of a chosen
 * size. TextFields pulls bytes from a read function, here mostly a MemorySource, when Next or
 * AtEnd needs more, and a read of 0 bytes means the end. The tests vary the buffer size to place
 * breaks inside fields and line ends, and count the bytes taken to see how far ahead it reads.
 */
#include "platform/text_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::TextFields;

// Fields read from `text` through a buffer of `buffer_size` bytes; `given` counts the bytes
// taken from the source.
class MemorySource {
 public:
  explicit MemorySource(std::string text) : text_(std::move(text)) {}
  // The read function holds a pointer to this source, so the source must outlive the TextFields
  // made from it and must not be moved meanwhile.
  TextFields Fields(size_t buffer_size) {
    return TextFields(
        [this](char* into, size_t size) {
          // Once everything is given this is 0, which tells the reader that the text has ended.
          size_t n = std::min(size, text_.size() - given_);
          std::memcpy(into, text_.data() + given_, n);
          given_ += n;
          return n;
        },
        buffer_size);
  }
  size_t given() const { return given_; }

 private:
  std::string text_;
  size_t given_ = 0;
};

// AtEnd is asked before each Next, so an empty text gives no field at all.
std::vector<std::string> AllFields(const std::string& text, size_t buffer_size) {
  MemorySource source(text);
  TextFields fields = source.Fields(buffer_size);
  std::vector<std::string> out;
  while (!fields.AtEnd()) out.push_back(fields.Next());
  return out;
}

TEST(TextFieldsTest, FieldsAreTheSameWhereverTheBuffersBreak) {
  struct Case {
    std::string text;
    std::vector<std::string> fields;
  };
  // Blanks around a field are dropped. A final line end or comma closes the last field without
  // starting another, so "," gives one empty field; blanks alone also give one, but an empty text
  // gives none. Two CRs or two LFs in a row enclose an empty field.
  const std::vector<Case> cases = {
      {"SPANISH,ENGLISH\r\nUNO,ONE\r\n*END,*END\r\n",
       {"SPANISH", "ENGLISH", "UNO", "ONE", "*END", "*END"}},
      {"  LEAD,   BOTH  \r\nTRAIL  ,X", {"LEAD", "BOTH", "TRAIL", "X"}},
      {"A\r\n\r\nB", {"A", "", "B"}},  // CR LF is one line end wherever the buffer breaks
      {"A\r\rB\n\nC", {"A", "", "B", "", "C"}},
      {"      ", {""}},
      {",", {""}},
      {"", {}},
  };
  for (const Case& c : cases)
    for (size_t buffer_size : {1, 2, 3, 5, 64 * 1024})
      EXPECT_EQ(AllFields(c.text, buffer_size), c.fields) << c.text << " / " << buffer_size;
}

TEST(TextFieldsTest, AFieldLongerThanTheLongestTextIsCutAndTheRestSkipped) {
  const size_t longest = TextFields::kLongestField;
  struct Case {
    size_t length;
    size_t kept;
  };
  for (Case c : {Case{longest - 1, longest - 1}, Case{longest, longest}, Case{longest + 1, longest},
                 Case{300000, longest}}) {
    std::string field(c.length, 'x');
    // A different first character shows that the head of the field is kept, not its tail.
    field[0] = 'a';
    // A buffer of 4096 makes the long fields span many reads; the skipping must still stop at the
    // comma so that NEXT comes out whole.
    const std::vector<std::string> fields = AllFields(field + ",NEXT\r\nLAST", 4096);
    ASSERT_EQ(fields.size(), 3u) << c.length;
    EXPECT_EQ(fields[0].size(), c.kept);
    EXPECT_EQ(fields[0].front(), 'a');
    EXPECT_EQ(fields[1], "NEXT");
    EXPECT_EQ(fields[2], "LAST");
  }
}

TEST(TextFieldsTest, TheSourceIsReadABufferAtATimeAsFieldsAreAskedFor) {
  MemorySource source("FIRST,SECOND\r\n" + std::string(1 << 20, 'z'));
  TextFields fields = source.Fields(4096);
  EXPECT_EQ(fields.Next(), "FIRST");
  // One full buffer was taken, although the first field needed only six bytes of it.
  EXPECT_EQ(source.given(), 4096u);
  EXPECT_EQ(fields.Next(), "SECOND");
  EXPECT_EQ(fields.Next().size(), TextFields::kLongestField);
  EXPECT_TRUE(fields.AtEnd());
  // The 14 bytes of the first line plus the long field: what was cut from the field still had to
  // be read to find its end.
  EXPECT_EQ(source.given(), (1u << 20) + 14);
}

// A read that fails leaves nothing of the buffer before it to be read a second time.
TEST(TextFieldsTest, AFailedReadGivesNoFieldTwice) {
  int reads = 0;
  TextFields fields(
      [&reads](char* into, size_t size) -> size_t {
        ++reads;
        if (reads == 2) throw std::runtime_error("read failed");
        if (reads > 2) return 0;
        std::memcpy(into, "A,B,", std::min<size_t>(size, 4));
        return 4;
      },
      4);
  EXPECT_EQ(fields.Next(), "A");
  EXPECT_EQ(fields.Next(), "B");
  // Both fields of the first buffer are used up, so AtEnd has to read again and meets the failure.
  // The next AtEnd reads a third time and gets 0 bytes; if the old buffer still counted as unread,
  // A would turn up again.
  EXPECT_THROW(fields.AtEnd(), std::runtime_error);
  EXPECT_TRUE(fields.AtEnd());
}

}  // namespace
