/*
 * Exercises TextReader, TextWriter and the closing of open files on a Machine, against real files
 * in a scratch directory. A test writes raw bytes with dir, opens them by their DOS name through
 * the machine, and compares fields, error codes or the bytes left on disk. A writer's lines reach
 * the named file only when it is closed, destroyed or caught by CloseAll; until then the old
 * content stays in place.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace {

using platform::BasicError;
using platform::ErrorCode;
using platform::TextReader;
using platform::TextWriter;

// Members are built in the order declared and destroyed in reverse. The machine is constructed on
// hb, so hb must stand before it.
class TextFileTest : public ::testing::Test {
 protected:
  // Writes the bytes to a file, reads them back field by field until AtEnd, and lets the reader go
  // on return.
  std::vector<std::string> Fields(const std::string& bytes) {
    dir.Write("CARDS.FCD", bytes);
    TextReader r(m, "CARDS.FCD");
    std::vector<std::string> fields;
    while (!r.AtEnd()) fields.push_back(r.ReadField());
    return fields;
  }
  kzo_test::ScratchDir dir;
  platform::HeadlessBackend hb;
  platform::Machine m{hb};
};

struct FieldCase {
  std::string bytes;
  std::vector<std::string> fields;
};

// Joins the fixture with a FieldCase parameter, so each case below runs as a test of its own with
// a new directory and machine.
class FieldTest : public TextFileTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldTest, FieldsEndAtACommaOrALineEnd) {
  EXPECT_EQ(Fields(GetParam().bytes), GetParam().fields);
}

// Quotation marks have no special meaning: the comma inside them still ends the field and the
// marks stay in the text. A comma followed by a line end gives two empty fields, one closed by
// each.
INSTANTIATE_TEST_SUITE_P(
    Files, FieldTest,
    ::testing::Values(FieldCase{"SPANISH,ENGLISH\r\nUNO,ONE\r\n*END,*END\r\n",
                                {"SPANISH", "ENGLISH", "UNO", "ONE", "*END", "*END"}},
                      FieldCase{"A,B\nC,D\n", {"A", "B", "C", "D"}}, FieldCase{",\r\n", {"", ""}},
                      FieldCase{"  LEAD,   BOTH  \r\nTRAIL  ,X", {"LEAD", "BOTH", "TRAIL", "X"}},
                      FieldCase{"ONE FIELD ONLY\r\nA,B,C\r\n", {"ONE FIELD ONLY", "A", "B", "C"}},
                      FieldCase{"\r\n\r\n", {"", ""}}, FieldCase{"A\rB", {"A", "B"}},
                      FieldCase{"\"QUOTED, NOT\",X", {"\"QUOTED", "NOT\"", "X"}},
                      FieldCase{"", {}}));

TEST_F(TextFileTest, AFieldLongerThanTheLongestTextIsCutThereAndTheNextOneFollows) {
  // Of the 200000 characters the first 32767 are kept. The rest is skipped up to the comma, so
  // ANSWER is not mistaken for part of the side.
  std::string side(200000, 'Q');
  EXPECT_EQ(Fields("TITLE ONE,TITLE TWO\r\n" + side + ",ANSWER\r\n*END,*END\r\n"),
            (std::vector<std::string>{"TITLE ONE", "TITLE TWO", side.substr(0, 32767), "ANSWER",
                                      "*END", "*END"}));
}

TEST_F(TextFileTest, AClosedReaderIsAtItsEnd) {
  dir.Write("MATH.FCD", "PROBLEM,ANSWER\r\n");
  TextReader r(m, "MATH.FCD");
  EXPECT_EQ(r.ReadField(), "PROBLEM");
  r.Close();
  // One field is still unread, yet a closed reader reports its end, so a loop on AtEnd stops
  // instead of throwing.
  EXPECT_TRUE(r.AtEnd());
  EXPECT_THROW(r.ReadField(), BasicError);
}

TEST_F(TextFileTest, ReadingPastTheLastFieldIsInputPastEndOfFile) {
  dir.Write("MATH.FCD", "PROBLEM,ANSWER\r\n");
  // The file was written as MATH.FCD; the lower-case name must find it too.
  TextReader r(m, "math.fcd");
  EXPECT_EQ(r.ReadField(), "PROBLEM");
  EXPECT_EQ(r.ReadField(), "ANSWER");
  // Caught by hand because the error's code and text are examined as well as its type. ADD_FAILURE
  // records the case where nothing was thrown.
  try {
    r.ReadField();
    ADD_FAILURE() << "read past the end";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), ErrorCode::kInputPastEnd);
    EXPECT_STREQ(e.what(), "Input past end of file");
  }
}

TEST_F(TextFileTest, OpeningAMissingFileIsFileNotFound) {
  try {
    TextReader r(m, "NOSUCH.FCD");
    ADD_FAILURE() << "opened";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), ErrorCode::kFileNotFound);
  }
  // The failed open must not leave an empty file behind.
  EXPECT_FALSE(dir.Has("NOSUCH.FCD"));
}

TEST_F(TextFileTest, LinesAreWrittenWithCrLfAndReplaceTheOldContent) {
  // The old content is longer than the new, so any of it left over would show at the end.
  dir.Write("math.fcd", "OLD,CONTENT\r\nLONGER THAN THE NEW ONE\r\n");
  {
    TextWriter w(m, "MATH.FCD");
    w.WriteLine("PROBLEM,ANSWER");
    w.WriteLine("*END,*END");
    w.Close();
  }
  EXPECT_EQ(dir.Read("math.fcd"), "PROBLEM,ANSWER\r\n*END,*END\r\n");
  // The existing file keeps its own spelling although the writer was opened with capitals.
  EXPECT_FALSE(dir.Has("MATH.FCD"));
  // A single directory entry shows that no working file is left after Close.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(TextFileTest, AWriterThatNeverClosesLeavesTheOldFileWhole) {
  dir.Write("SPANISH.FCD", "SPANISH,ENGLISH\r\n*END,*END\r\n");
  // A crash between writing and renaming: the writer is never closed nor destroyed. Its
  // storage is static so that what it holds stays reachable, not a leak.
  alignas(TextWriter) static unsigned char storage[sizeof(TextWriter)];
  // Placement new into the storage means that no destructor runs at the end of the test, which
  // would otherwise put HALF in place.
  TextWriter* crashed = new (storage) TextWriter(m, "SPANISH.FCD");
  crashed->WriteLine("HALF");
  EXPECT_EQ(dir.Read("SPANISH.FCD"), "SPANISH,ENGLISH\r\n*END,*END\r\n");
  // The unfinished output must not be picked up when the name is looked up.
  EXPECT_EQ(m.dos().HostPath("SPANISH.FCD"), "SPANISH.FCD");
  // The next run writes over what the crash left behind.
  platform::HeadlessBackend hb2;
  // A second machine on its own backend plays the part of the next run, with no knowledge of the
  // writer left open in the first.
  platform::Machine next(hb2);
  {
    TextWriter w(next, "SPANISH.FCD");
    // No Close here: leaving the block destroys the writer, and that puts the line in place.
    w.WriteLine("NEW,SET");
  }
  EXPECT_EQ(dir.Read("SPANISH.FCD"), "NEW,SET\r\n");
}

TEST_F(TextFileTest, ADestroyedWriterPutsWhatItWroteInPlace) {
  {
    TextWriter w(m, "MATH.FCD");
    w.WriteLine("PROBLEM,ANSWER");
  }
  EXPECT_EQ(dir.Read("MATH.FCD"), "PROBLEM,ANSWER\r\n");
}

TEST_F(TextFileTest, CloseAllClosesEveryOpenFile) {
  dir.Write("A.FCD", "A,B\r\n");
  TextReader r(m, "A.FCD");
  TextWriter w(m, "B.FCD");
  platform::RecordFile f(m, "C.DAT", 4);
  w.WriteLine("X");
  f.Put(1, "REC");
  // The writer's line is put in place and the record file is written out, as the checks on the two
  // files show. Its record of 4 bytes has REC filled up with a blank.
  m.dos().CloseAll();
  EXPECT_EQ(dir.Read("B.FCD"), "X\r\n");
  EXPECT_EQ(dir.Read("C.DAT"), "REC ");
  // The objects still exist after CloseAll but are closed, so using them throws instead of
  // touching the files.
  EXPECT_THROW(r.ReadField(), BasicError);
  EXPECT_THROW(w.WriteLine("Y"), BasicError);
  m.dos().CloseAll();  // nothing left open
}

}  // namespace
