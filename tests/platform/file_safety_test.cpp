// The file services in a hostile or failing directory: links, directories and special files
// under a program's names, files that may only be read, a disk that fills up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "platform/errors.h"
#include "platform/machine.h"
#include "tests/support/host_files.h"
#include "tests/support/run.h"

namespace {

namespace fs = std::filesystem;
using kzo_test::Failure;
using platform::BasicError;
using platform::ErrorCode;
using platform::RecordFile;
using platform::TextReader;
using platform::TextWriter;

// Runs the file services with dir as the working directory and outside as the place a followed
// link would lead to. target is built from outside, and m from hb, so the order of the members
// matters.
class FileSafetyTest : public ::testing::Test {
 protected:
  kzo_test::ScratchDir outside;  // a directory the program must never reach
  fs::path target = outside.path() / "TARGET";
  kzo_test::ScratchDir dir;
  platform::HeadlessBackend hb;
  platform::Machine m{hb};
};

// Tries each of the five kinds under each of the seven operations, 35 pairs in all. The three
// stream cases only construct their object, so the refusal has to come while opening.
TEST_F(FileSafetyTest, ANameThatIsALinkADirectoryOrASpecialFileIsRefusedAndNeverFollowed) {
  struct Kind {
    const char* what;
    std::function<void()> make;  // makes LIST.DAT
  };
  // Opening a named pipe for reading normally blocks until a writer comes, so a service that
  // simply opened it would hang the test instead of failing it.
  const Kind kinds[] = {
      {"a link to a file", [&] { fs::create_symlink(target, "LIST.DAT"); }},
      {"a dangling link", [&] { fs::create_symlink(outside.path() / "NEW", "LIST.DAT"); }},
      {"a link to a directory", [&] { fs::create_directory_symlink(outside.path(), "LIST.DAT"); }},
      {"a directory", [&] { fs::create_directory("LIST.DAT"); }},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo("LIST.DAT", 0600), 0); }},
  };
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"record file", [&] { RecordFile f(m, "list.dat", 48); }},
      {"text reader", [&] { TextReader r(m, "LIST.DAT"); }},
      {"text writer", [&] { TextWriter w(m, "LIST.DAT"); }},
      {"delete", [&] { m.dos().Kill("LIST.DAT"); }},
      {"rename", [&] { m.dos().Rename("LIST.DAT", "OTHER.DAT"); }},
      {"replace from", [&] { m.dos().Replace("LIST.DAT", "OTHER.DAT"); }},
      {"replace onto",
       [&] {
         dir.Write("NEW.DAT", "new");
         m.dos().Replace("NEW.DAT", "LIST.DAT");
       }},
  };
  for (const Kind& kind : kinds) {
    for (const auto& [operation, run] : operations) {
      // Written afresh for each pair, so that damage from one cannot show up in the next.
      outside.Write("TARGET", "outside");
      kind.make();
      EXPECT_EQ(Failure(run), ErrorCode::kPathFileAccessError) << kind.what << ", " << operation;
      EXPECT_EQ(outside.Read("TARGET"), "outside") << kind.what << ", " << operation;
      EXPECT_FALSE(fs::exists(outside.path() / "NEW")) << kind.what << ", " << operation;
      // symlink_status looks at the link itself; exists alone would follow it and call the
      // dangling link missing.
      EXPECT_TRUE(fs::exists(fs::symlink_status("LIST.DAT"))) << kind.what << ", " << operation;
      EXPECT_FALSE(dir.Has("OTHER.DAT")) << kind.what << ", " << operation;
      // remove takes away the link and not its target, and just returns false when NEW.DAT was
      // never made.
      fs::remove("LIST.DAT");
      fs::remove("NEW.DAT");
    }
  }
}

TEST_F(FileSafetyTest, ALinkLeftUnderAWritersTemporaryNameIsNotFollowed) {
  outside.Write("TARGET", "outside");
  // The name the writer uses for its unfinished text. Opening it through the link would overwrite
  // TARGET outside.
  fs::create_symlink(target, ".MATH.FCD.new");
  {
    TextWriter w(m, "MATH.FCD");
    w.WriteLine("PROBLEM,ANSWER");
    w.Close();
  }
  EXPECT_EQ(outside.Read("TARGET"), "outside");
  EXPECT_EQ(dir.Read("MATH.FCD"), "PROBLEM,ANSWER\r\n");
}

TEST_F(FileSafetyTest, AFileThatMayOnlyBeReadIsReadAndAWriteToItIsPermissionDenied) {
  // Root, for one, is not held back by mode bits, and the test would then prove nothing.
  kzo_test::FileRightsApply rights;
  if (!rights.ok()) GTEST_SKIP() << "file rights cannot be made to hold here";
  dir.Write("LIST.DAT", std::string(48, 'a') + std::string(48, 'b'));
  dir.Write("NEW.DAT", "new");
  fs::permissions("LIST.DAT", fs::perms::owner_read | fs::perms::group_read);
  {
    RecordFile f(m, "LIST.DAT", 48);
    EXPECT_EQ(f.Count(), 2);
    EXPECT_EQ(f.Get(2), std::string(48, 'b'));
    EXPECT_EQ(Failure([&] { f.Put(3, "c"); }), ErrorCode::kPermissionDenied);
    EXPECT_EQ(f.Get(1), std::string(48, 'a'));  // still open for reading
    f.Close();
  }
  // On a POSIX host, renaming over a file needs rights on the directory only, so the host would
  // allow this; Replace has to look at the target's own rights.
  EXPECT_EQ(Failure([&] { m.dos().Replace("NEW.DAT", "LIST.DAT"); }), ErrorCode::kPermissionDenied);
  EXPECT_EQ(dir.Read("LIST.DAT"), std::string(48, 'a') + std::string(48, 'b'));
  EXPECT_EQ(dir.Read("NEW.DAT"), "new");
}

TEST_F(FileSafetyTest, OnAFullDiskEveryWriterSaysDiskFullAndAWholeFileStaysWhole) {
  kzo_test::SmallFileSystem disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.reason();
  std::string old_records(4096, 'o'), old_text = "OLD,TEXT\r\n";
  {
    // The temporary streams close at the end of each statement, so both files are on the disk
    // before it is filled.
    std::ofstream("LIST.DAT", std::ios::binary) << old_records;
    std::ofstream("TEXT.FCD", std::ios::binary) << old_text;
  }
  disk.FillUpTo(4096);
  std::string more(48, 'n');
  {
    RecordFile f(m, "NEW.DAT", 48);
    // Put is expected to succeed even past the free space, because records wait in a buffer; the
    // lack of room comes out at Close.
    for (int n = 1; n <= 90; ++n) f.Put(n, more);  // 4320 bytes, past the one free page
    EXPECT_EQ(Failure([&] { f.Close(); }), ErrorCode::kDiskFull);
  }
  fs::remove("NEW.DAT");
  disk.FillUpTo(0);
  {
    TextWriter w(m, "TEXT.FCD");
    // 1700 bytes with the line ends. They go to the temporary file, so the failed Close leaves the
    // old text in place.
    for (int i = 0; i < 100; ++i) w.WriteLine("QUESTION,ANSWER");
    EXPECT_EQ(Failure([&] { w.Close(); }), ErrorCode::kDiskFull);
  }
  std::ifstream text("TEXT.FCD", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(text), {}), old_text);
  // A file closed only by its destructor: the next close-all reports what it could not.
  {
    RecordFile f(m, "NEWER.DAT", 48);
    for (int n = 1; n <= 90; ++n) f.Put(n, more);
  }
  EXPECT_EQ(Failure([&] { m.dos().CloseAll(); }), ErrorCode::kDiskFull);
  m.dos().CloseAll();  // reported once
}

TEST_F(FileSafetyTest, RecordsReadAndWrittenInAnyOrderMatchWhatWasWritten) {
  // Spread over several blocks of the buffer, with gaps, overwrites and reads past the end.
  std::string model;
  std::minstd_rand rng(7);
  {
    RecordFile f(m, "LIST.DAT", 48);
    for (int step = 0; step < 4000; ++step) {
      int64_t n = 1 + static_cast<int64_t>(rng() % 5000);
      size_t at = static_cast<size_t>(n - 1) * 48;
      if (rng() % 3 == 0) {
        std::string record(48, static_cast<char>('A' + rng() % 26));
        f.Put(n, record);
        // A write past the end fills the gap with blanks: record 3 put into an empty file starts
        // at byte 96 and leaves 144 bytes, so Count is 3.
        if (model.size() < at) model.resize(at, ' ');
        model.resize(std::max(model.size(), at + 48), ' ');
        model.replace(at, 48, record);
      } else {
        std::string expected = at < model.size() ? model.substr(at, 48) : "";
        expected.resize(48, ' ');
        ASSERT_EQ(f.Get(n), expected) << "record " << n << " at step " << step;
      }
      ASSERT_EQ(f.Count(), static_cast<int64_t>(model.size() / 48)) << step;
    }
  }
  EXPECT_EQ(dir.Read("LIST.DAT"), model);
}

TEST_F(FileSafetyTest, AHugeFileCountsItsRecordsInSixtyFourBits) {
  struct Case {
    int64_t bytes, records;
  };
  // 2^31 records are one too many for a signed 32-bit count, and 2^32 + 1 would be cut to 1. The
  // 24 bytes of the last case are half a record and are not counted.
  const Case cases[] = {{48LL << 31, 1LL << 31},
                        {(48LL << 32) + 48, (1LL << 32) + 1},
                        {(48LL << 32) + 24, 1LL << 32}};
  for (const Case& c : cases) {
    dir.Write("HUGE.DAT", std::string(48, 'r'));
    fs::resize_file("HUGE.DAT", static_cast<uintmax_t>(c.bytes));  // sparse
    RecordFile f(m, "HUGE.DAT", 48);
    EXPECT_EQ(f.Count(), c.records) << c.bytes;
    EXPECT_EQ(f.Get(1), std::string(48, 'r'));
    // A record past the end reads as blanks, but a number above kMaxRecord is refused.
    EXPECT_EQ(Failure([&] { f.Get(RecordFile::kMaxRecord + 1); }), ErrorCode::kBadRecordNumber);
    f.Close();
    fs::remove("HUGE.DAT");
  }
}

}  // namespace
