// The list file under faults: a full disk, the menu killed at each change of a file, huge
// list files, lists that are links, lists that may only be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "tests/menu/menu_test_support.h"
#include "tests/support/host_files.h"

namespace {

namespace fs = std::filesystem;
using menu_test::InstallFile;
using menu_test::kDelete;
using menu_test::kExit;
using menu_test::kInsert;
using menu_test::ListFile;
using menu_test::MenuTest;
using menu_test::Numbered;
using menu_test::OverItem;
using platform::RunResult;

// Returns the whole file as bytes. A missing file reads as an empty string, so where the
// difference matters the caller asks fs::exists first.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary and closes at the end of the statement, so the bytes are in the file
// before the next step looks at it.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Holds short scripts for INSERT and DELETE that the tests below combine with a fault. They only
// queue steps; nothing happens before Run().
class ListSafetyTest : public MenuTest {
 protected:
  // INSERT of a program with its three answers.
  void Insert(const std::string& name, const std::string& description) {
    ClickOnMenu(kInsert);
    script().When(ShowingAt(18, 10, "Enter the new programs name? ")).Line(name);
    script().When(ShowingAt(18, 10, "Enter " + name + "'s Description? ")).Line(description);
    script()
        .When(ShowingAt(18, 10, "Enter " + name + "'s Program Type (EXE/COM/BAT/KZO)? "))
        .Line("EXE");
  }
  // DELETE of item `item`, answered Yes.
  void Delete(int item) {
    ClickOnMenu(kDelete);
    auto [x, y] = OverItem(item);
    script().When(ShowingAt(27, 25, "SELECT MENU ITEM TO DELETE")).Click(x, y);
    script().When(ShowingAt(18, 56, " Yes")).After(0.5).Click(450, 276);
  }
  // EXIT once the menu screen stands without a dialog box.
  void ExitWhenBack() {
    // Looks at column 5 alone, since these tests open the boxes of INSERT and DELETE and none of
    // INSTALL.
    auto box = [this] { return Cells(16, 5, 1) == "\xCC"; };
    script().When([this, box] { return MenuShown()() && !box(); }).Click(kExit.x, kExit.y);
  }
  // Takes the scenario as a function because its steps have to be queued after UseOptions() and
  // before Run(). The same scenario can so be played again for each case.
  RunResult RunFresh(const std::function<void()>& scenario) {
    UseOptions({});
    scenario();
    return Run();
  }
};

TEST_F(ListSafetyTest, OnAFullDiskAChangeSaysDiskFullAndTheListStaysWhole) {
  kzo_test::SmallFileSystem disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.reason();
  // A header and 86 items, two pages; the new list needs two more, and one is free.
  const std::string list = ListFile(Numbered(86));
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"DELETE", [&] { Delete(1); }},
      {"INSERT", [&] { Insert("NEW", "A new program"); }},
  };
  for (const auto& [what, change] : changes) {
    // The order matters: the filler of the round before has to go first to make room for the list,
    // and the disk is filled only when the list is in place.
    fs::remove("FILLER.BIN");
    WriteFile("KZOMENU.DAT", list);
    disk.FillUpTo(4096);
    RunResult r = RunFresh([&] {
      change();
      ExitWhenBack();
    });
    EXPECT_EQ(r.outcome, RunResult::Outcome::kError) << what;
    EXPECT_EQ(r.message, "Disk full") << what;
    EXPECT_TRUE(Shows("Disk full")) << what;
    // The old list must be there to the last byte, and no half-written temporary file may go on
    // taking up space.
    EXPECT_EQ(ReadFile("KZOMENU.DAT"), list) << what;
    EXPECT_FALSE(fs::exists("KZOMENU.TMP")) << what;
  }
}

// Kills at each change of a file: after every kill the list on disk is the old one or the new
// one, and the next start of the menu shows a whole list.
class KillTest : public ListSafetyTest {
 protected:
  void SetUp() override {
    // A trial run that changes no file. The result is an optional: without a value the process
    // could not be traced, while a value of false just means that there was no change to be killed
    // at, so the tests can go ahead.
    if (!kzo_test::RunKilledAtChange(1, [] {}))
      GTEST_SKIP() << "this host lets no process be traced";
  }
  // `prepare` writes the files and `scenario` scripts the run; `at_kill` tells a list file
  // that may stand after a kill, `whole` one that may stand after the next start.
  void KillAtEachChange(const char* what, const std::function<void()>& prepare,
                        const std::function<void()>& scenario,
                        const std::function<bool(const std::string&)>& at_kill,
                        const std::function<bool(const std::string&)>& whole) {
    struct {
      int kills = 0, whole = 0;
    } figures;
    // Kills at the first change, then the second, and so on, until a run finishes before its nth
    // change and reports false. The limit of 1000 only keeps the loop from going on for ever.
    for (int n = 1; n < 1000; ++n) {
      // Each round begins with an empty directory, so a temporary file left by the last kill
      // cannot help or disturb the next. Within a round such leftovers stay, because the next
      // start has to cope with them.
      for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
      prepare();
      std::optional<bool> killed = kzo_test::RunKilledAtChange(n, [&] {
        RunResult r = RunFresh(scenario);
        if (r.outcome != RunResult::Outcome::kEnded) throw r;
      });
      if (!killed) {
        ADD_FAILURE() << "the child could not be traced";
        break;
      }
      if (!*killed) break;
      ++figures.kills;
      // Read before the menu starts again, because that start may itself change the list, as a
      // first run does.
      std::string left = dir.Read("KZOMENU.DAT");
      RunResult r = RunFresh([&] { script().When(MenuShown()).Click(kExit.x, kExit.y); });
      std::string after = dir.Read("KZOMENU.DAT");
      // All three must hold: the next start ends normally, the list left by the kill is an allowed
      // one, and so is the list after that start.
      bool ok = r.outcome == RunResult::Outcome::kEnded && at_kill(left) && whole(after);
      EXPECT_TRUE(ok) << what << ": killed at change " << n << ", " << left.size()
                      << " bytes then, " << after.size() << " bytes after the next start";
      figures.whole += ok;
    }
    std::cout << "[ figures  ] " << what << ": " << figures.kills << " kills, " << figures.whole
              << " lists whole\n";
    RecordProperty(std::string(what) + "_kills", figures.kills);
    RecordProperty(std::string(what) + "_whole", figures.whole);
    // Guards against a test that passes because hardly anything was killed.
    EXPECT_GT(figures.kills, 2) << what;
  }
};

TEST_F(KillTest, AnInsertKilledAtAnyChangeLeavesTheOldListOrTheNew) {
  // 3000 items: the list spans several blocks of the record buffer, so the copy writes often.
  for (int items : {40, 3000}) {
    const std::string old_list = ListFile(Numbered(items));
    std::string new_list;
    auto prepare = [&] { dir.Write("KZOMENU.DAT", old_list); };
    auto scenario = [&] {
      // The scan from the end passes every item that is greater and stops at Program 1, so the new
      // item becomes the second. Nearly the whole list has to move, which makes the longest copy
      // for this scenario.
      Insert("NEW", "Program 1 and a half");
      ExitWhenBack();
    };
    prepare();
    // One undisturbed run supplies the new list that the killed runs are compared with. The size
    // check makes sure that an item was really added; otherwise old and new would be the same and
    // the test would prove nothing.
    ASSERT_EQ(RunFresh(scenario).outcome, RunResult::Outcome::kEnded);
    new_list = dir.Read("KZOMENU.DAT");
    ASSERT_EQ(new_list.size(), old_list.size() + 48);
    auto whole = [&](const std::string& l) { return l == old_list || l == new_list; };
    KillAtEachChange(items == 40 ? "INSERT into 40 items" : "INSERT into 3000 items", prepare,
                     scenario, whole, whole);
  }
}

TEST_F(KillTest, ADeleteKilledAtAnyChangeLeavesTheOldListOrTheNew) {
  const std::string old_list = ListFile(Numbered(40));
  auto prepare = [&] { dir.Write("KZOMENU.DAT", old_list); };
  auto scenario = [&] {
    Delete(3);
    ExitWhenBack();
  };
  prepare();
  ASSERT_EQ(RunFresh(scenario).outcome, RunResult::Outcome::kEnded);
  const std::string new_list = dir.Read("KZOMENU.DAT");
  ASSERT_EQ(new_list.size(), old_list.size() - 48);
  // Old or new, byte for byte: a list cut short or a mixture of both is not accepted, neither
  // after the kill nor after the next start.
  auto whole = [&](const std::string& l) { return l == old_list || l == new_list; };
  KillAtEachChange("DELETE", prepare, scenario, whole, whole);
}

TEST_F(KillTest, AFirstRunKilledAtAnyChangeFillsTheWholeListAtTheNextStart) {
  std::vector<menu_test::Item> programs = Numbered(10);
  auto prepare = [&] { dir.Write("KZOMENU.INS", InstallFile(programs)); };
  auto scenario = [&] { script().When(MenuShown()).Click(kExit.x, kExit.y); };
  prepare();
  ASSERT_EQ(RunFresh(scenario).outcome, RunResult::Outcome::kEnded);
  const std::string filled = dir.Read("KZOMENU.DAT");
  // The header and ten items. KZOMENU.INS must be gone after a full run, but a killed run may
  // delete it only once the list is complete, or the next start would have nothing to fill the
  // list from.
  ASSERT_EQ(filled.size(), 11u * 48);
  ASSERT_FALSE(dir.Has("KZOMENU.INS"));
  // Killed before the new list stands: none yet, an empty one, or its header alone.
  auto at_kill = [&](const std::string& l) {
    return l.empty() || l == std::string(48, ' ') || l == filled;
  };
  // After the next start only the filled list will do; an empty one or the bare header, allowed
  // right after the kill, is no longer enough.
  KillAtEachChange("first run", prepare, scenario, at_kill,
                   [&](const std::string& l) { return l == filled; });
}

TEST_F(ListSafetyTest, AHugeListIsTooManyRecordsAndIsNeverTakenForAShortOne) {
  const std::string list = ListFile(Numbered(41));
  // These sizes are 2^31 and 2^32 + 1 records. Held in 32 bits, the first would turn negative and
  // the second would become 1, which looks like a list with nothing but its header.
  for (int64_t bytes : {48LL << 31, (48LL << 32) + 48}) {
    const std::pair<const char*, std::function<void()>> runs[] = {
        {"shown", [] {}},
        {"DELETE", [&] { Delete(1); }},
        {"INSERT", [&] { Insert("NEW", "A new program"); }},
    };
    for (const auto& [what, change] : runs) {
      dir.Write("KZOMENU.DAT", list);
      fs::resize_file(dir.path() / "KZOMENU.DAT", static_cast<uintmax_t>(bytes));  // sparse
      // A first-run list lies ready, so a count wrongly taken as 0 or 1 would show: the menu would
      // use it up and overwrite the long list.
      dir.Write("KZOMENU.INS", InstallFile(Numbered(3)));
      bool message = false;
      RunResult r = RunFresh([&] {
        script().When(ShowingAt(1, 1, "KZOMENU.DAT has too many records - Limit 40")).Call([&] {
          message = true;
        });
        script().When(MenuShown()).Call([&] {
          EXPECT_EQ(Cells(6, 6, 14), "  1 = Program ") << bytes;
          EXPECT_EQ(Cells(25, 42, 16), " 40 = Program 40") << bytes;
        });
        // The step to leave is queued for each run, but after DELETE and INSERT the error ends the
        // run before it is reached.
        change();
        ExitWhenBack();
      });
      EXPECT_TRUE(message) << bytes << " " << what;
      if (std::string(what) == "shown") {
        EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded) << bytes;
      } else {
        // Its records cannot all be numbered, so it cannot be copied whole.
        EXPECT_EQ(r.outcome, RunResult::Outcome::kError) << bytes << " " << what;
        EXPECT_EQ(r.message, "Bad record number") << bytes << " " << what;
      }
      EXPECT_EQ(static_cast<int64_t>(fs::file_size(dir.path() / "KZOMENU.DAT")), bytes) << what;
      // Compares only the beginning, where the 41 items are; the rest is a hole of many gigabytes,
      // far too long to read.
      std::ifstream in(dir.path() / "KZOMENU.DAT", std::ios::binary);
      std::string head(list.size(), '\0');
      in.read(head.data(), static_cast<std::streamsize>(head.size()));
      EXPECT_EQ(head, list) << bytes << " " << what;
      EXPECT_EQ(dir.Read("KZOMENU.INS"), InstallFile(Numbered(3))) << bytes << " " << what;
      EXPECT_FALSE(dir.Has("KZOMENU.TMP")) << bytes << " " << what;
    }
  }
}

// Bytes this process has read and written so far, as the host counts them.
std::pair<int64_t, int64_t> BytesMoved() {
  std::ifstream io("/proc/self/io");
  std::string key;
  int64_t value = 0, read = -1, written = -1;
  while (io >> key >> value) {
    if (key == "rchar:") read = value;
    if (key == "wchar:") written = value;
  }
  return {read, written};
}

TEST_F(ListSafetyTest, AnInsertIntoALargeListReadsAndWritesItAboutOnceOrTwice) {
  if (BytesMoved().first < 0) GTEST_SKIP() << "the host does not count bytes read";
  // 20 MB; the new item goes before every other, the longest scan.
  const std::string list = ListFile(Numbered(420000));
  dir.Write("KZOMENU.DAT", list);
  auto [read_before, written_before] = BytesMoved();
  RunResult r = RunFresh([&] {
    Insert("NEW", "A new program");
    ExitWhenBack();
  });
  // Counted before the list is read back below, since that read would otherwise be added to the
  // menu's own.
  auto [read_after, written_after] = BytesMoved();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
  std::string after = dir.Read("KZOMENU.DAT");
  ASSERT_EQ(after.size(), list.size() + 48);
  EXPECT_EQ(after.substr(48, 48), MenuItemRecord("EXE", "USR", "A new program", "NEW"));
  // The new item takes record 1, and everything that stood behind the header follows it unchanged,
  // one record later.
  EXPECT_EQ(after.substr(96), list.substr(48));
  double size = static_cast<double>(list.size());
  std::cout << "[ figures  ] INSERT into " << list.size() << " bytes: read "
            << (read_after - read_before) / size << " times the list, wrote "
            << (written_after - written_before) / size << " times\n";
  // Leaves room for one pass to scan and one to copy, with a tenth to spare on each, and for a
  // single pass of writing.
  EXPECT_LT(read_after - read_before, 2.2 * size);
  EXPECT_LT(written_after - written_before, 1.1 * size);
}

TEST_F(ListSafetyTest, AListFileThatIsALinkIsRefusedAndNothingOutsideIsTouched) {
  kzo_test::ScratchDir outside;
  // Makes dir the current directory again, whatever the making of the second scratch directory has
  // left.
  fs::current_path(dir.path());
  const fs::path elsewhere = outside.path() / "ELSEWHERE";
  const std::string list = ListFile(Numbered(3));
  const std::pair<const char*, std::function<void()>> links[] = {
      {"a dangling list file", [&] { fs::create_symlink(elsewhere, dir.path() / "KZOMENU.DAT"); }},
      {"a list file elsewhere",
       [&] {
         WriteFile(elsewhere, list);
         fs::create_symlink(elsewhere, dir.path() / "KZOMENU.DAT");
       }},
      {"a first-run list elsewhere",
       [&] {
         WriteFile(elsewhere, InstallFile(Numbered(3)));
         fs::create_symlink(elsewhere, dir.path() / "KZOMENU.INS");
       }},
  };
  for (const auto& [what, make] : links) {
    // Removing a link leaves its target alone, so ELSEWHERE has to be removed on its own.
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
    fs::remove(elsewhere);
    make();
    std::string before = fs::exists(elsewhere) ? ReadFile(elsewhere) : "";
    RunResult r = RunFresh([&] { ExitWhenBack(); });
    EXPECT_EQ(r.outcome, RunResult::Outcome::kError) << what;
    EXPECT_EQ(r.message, "Path/File access error") << what;
    EXPECT_EQ(fs::exists(elsewhere) ? ReadFile(elsewhere) : "", before) << what;
    // symlink_status looks at the link itself, where status would follow it. This catches a run
    // that replaces the link with a plain file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path() / "KZOMENU.DAT")) ||
                fs::is_symlink(fs::symlink_status(dir.path() / "KZOMENU.INS")))
        << what;
  }
}

TEST_F(ListSafetyTest, AListThatMayOnlyBeReadIsShownAndAChangeIsPermissionDenied) {
  // Root may write to a file whatever its rights say, and the refusals below could then not be
  // seen.
  kzo_test::FileRightsApply rights;
  if (!rights.ok()) GTEST_SKIP() << "file rights cannot be made to hold here";
  const std::string list = ListFile(Numbered(5));
  const std::pair<const char*, std::function<void()>> runs[] = {
      {"shown", [] {}},
      {"DELETE", [&] { Delete(2); }},
      {"INSERT", [&] { Insert("NEW", "A new program"); }},
  };
  for (const auto& [what, change] : runs) {
    // The file of the last round is read-only and could not be written again in place, so it is
    // removed first.
    fs::remove(dir.path() / "KZOMENU.DAT");
    dir.Write("KZOMENU.DAT", list);
    fs::permissions(dir.path() / "KZOMENU.DAT",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    bool shown = false;
    RunResult r = RunFresh([&] {
      // Noted before the change is tried: a read-only list must still come up in full, with its
      // fifth item on row 10.
      script().When(MenuShown()).Call([&] { shown = Cells(10, 6, 15) == "  5 = Program 5"; });
      change();
      ExitWhenBack();
    });
    EXPECT_TRUE(shown) << what;
    if (std::string(what) == "shown") {
      EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
    } else {
      EXPECT_EQ(r.outcome, RunResult::Outcome::kError) << what;
      // Putting a new file in the place of an old one needs rights on the directory only, so a
      // rename would get past the read-only list. The menu is held to refusing the change all the
      // same, with the list untouched and no temporary file left.
      EXPECT_EQ(r.message, "Permission denied") << what;
    }
    EXPECT_EQ(dir.Read("KZOMENU.DAT"), list) << what;
    EXPECT_FALSE(dir.Has("KZOMENU.TMP")) << what;
  }
}

}  // namespace
