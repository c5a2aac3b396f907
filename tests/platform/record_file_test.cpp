/*
 * Exercises RecordFile, which treats a file as numbered records of fixed length. Tests write raw
 * bytes or records, then check the count, the padded text of each record and the bytes left on
 * disk. A RecordFile is put in its own scope where its file is read back, so that it is closed
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace {

using platform::BasicError;
using platform::ErrorCode;
using platform::RecordFile;

class RecordFileTest : public ::testing::Test {
 protected:
  kzo_test::ScratchDir dir;
  platform::HeadlessBackend hb;
  platform::Machine m{hb};
};

struct CountCase {
  int bytes, records;
};

class RecordCountTest : public RecordFileTest, public ::testing::WithParamInterface<CountCase> {};

// With 48 bytes to a record, 24 bytes are 0.5 and round to 0, 25 round up to 1, 72 are 1.5 and
// round to 2, and 120 are 2.5 and also round to 2.
TEST_P(RecordCountTest, LengthOverRecordLengthRoundedHalvesToEven) {
  dir.Write("KZOMENU.DAT", std::string(GetParam().bytes, 'x'));
  RecordFile f(m, "KZOMENU.DAT", 48);
  EXPECT_FALSE(f.created());
  EXPECT_EQ(f.Count(), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RecordCountTest,
                         ::testing::Values(CountCase{0, 0}, CountCase{24, 0}, CountCase{25, 1},
                                           CountCase{47, 1}, CountCase{48, 1}, CountCase{71, 1},
                                           CountCase{72, 2}, CountCase{96, 2}, CountCase{120, 2},
                                           CountCase{121, 3}, CountCase{168, 4},
                                           CountCase{1968, 41}));

TEST_F(RecordFileTest, OpeningAMissingFileCreatesItEmptyAndSaysSo) {
  {
    RecordFile f(m, "KZOMENU.INS", 48);
    EXPECT_TRUE(f.created());
    EXPECT_EQ(f.Count(), 0);
  }
  EXPECT_TRUE(dir.Has("KZOMENU.INS"));
  EXPECT_EQ(dir.Read("KZOMENU.INS"), "");
  // The lower case name must find the existing file; created() would be true if it had made a
  // second one.
  RecordFile again(m, "kzomenu.ins", 48);
  EXPECT_FALSE(again.created());
}

TEST_F(RecordFileTest, RecordsAreCutOrPaddedAndWritingPastTheEndExtends) {
  {
    RecordFile f(m, "LIST.DAT", 8);
    f.Put(1, "HEADER");
    f.Put(2, "TOO LONG A RECORD");
    EXPECT_EQ(f.Count(), 2);
    // Count() + 1 is the way to append.
    f.Put(f.Count() + 1, "THIRD");
    EXPECT_EQ(f.Get(1), "HEADER  ");
    EXPECT_EQ(f.Get(2), "TOO LONG");
    // The shorter text is padded to the full 8 bytes, so nothing of HEADER remains behind it.
    f.Put(1, "NEW");
    EXPECT_EQ(f.Get(1), "NEW     ");
    EXPECT_EQ(f.Get(3), "THIRD   ");
    // Reading past the end gives blanks and does not lengthen the file, which is still 3 * 8 = 24
    // bytes below.
    EXPECT_EQ(f.Get(9), "        ");
  }
  EXPECT_EQ(dir.Read("LIST.DAT"), "NEW     TOO LONGTHIRD   ");
}

TEST_F(RecordFileTest, AShortLastRecordReadsAsBlanksAndAGapIsFilledWithBlanks) {
  dir.Write("KZOMENU.INS", std::string(25, 'A'));
  {
    RecordFile f(m, "KZOMENU.INS", 48);
    EXPECT_EQ(f.Count(), 1);
    EXPECT_EQ(f.Get(1), std::string(25, 'A') + std::string(23, ' '));
    // Record 3 starts at byte 96. Bytes 25 to 95 become blanks: 23 to complete record 1 and 48 for
    // record 2.
    f.Put(3, "C");
    EXPECT_EQ(f.Count(), 3);
    EXPECT_EQ(f.Get(2), std::string(48, ' '));
  }
  EXPECT_EQ(dir.Read("KZOMENU.INS"),
            std::string(25, 'A') + std::string(23 + 48, ' ') + "C" + std::string(47, ' '));
}

TEST_F(RecordFileTest, RecordNumbersStartAtOne) {
  RecordFile f(m, "X.DAT", 48);
  // Record numbers below 1 and 2^24 are refused, for reading as well as for writing.
  for (int n : {0, -1, 16777216}) {
    try {
      f.Put(n, "A");
      ADD_FAILURE() << n;
    } catch (const BasicError& e) {
      EXPECT_EQ(e.code(), ErrorCode::kBadRecordNumber);
    }
    EXPECT_THROW(f.Get(n), BasicError);
  }
}

}  // namespace
