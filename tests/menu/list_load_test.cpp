/*
 * Checks how the menu starts: how it counts the records of its list file, fills an empty list from
 * KZOMENU.INS, limits a long one to 40 items and chooses a mouse pointer. Most tests write files,
 * hand their checks to RunToExit() and look at the files once the run is over. The pointer tests
 * call MenuStartUp() directly and read the chosen shape from the MenuState it fills in.
 */
#include <gtest/gtest.h>

#include <set>

#include "menu/mouse_services.h"
#include "tests/menu/menu_test_support.h"

namespace {

using menu_test::InstallFile;
using menu_test::kExit;
using menu_test::ListFile;
using menu_test::MenuTest;
using menu_test::Numbered;
using platform::RunResult;

class ListLoadTest : public MenuTest {
 protected:
  void WriteFirstRunList(const kzo_test::ScratchDir& where) {
    where.Write("KZOMENU.INS", InstallFile({{"", "Sea Battle", "KZOSEA"},
                                            {"", "Hangman", "KZOHNGMN.EXE"},
                                            {"", "Art Show", "KZOART"}}));
  }
  // Runs the menu, clicking EXIT once its screen is up; `at_menu` runs then.
  RunResult RunToExit(std::function<void()> at_menu = {}) {
    // Calling an empty std::function throws, so a missing check is replaced by one that does
    // nothing.
    if (!at_menu) at_menu = [] {};
    script().When(MenuShown()).Call(std::move(at_menu));
    script().Click(kExit.x, kExit.y);
    return Run();
  }
};

TEST_F(ListLoadTest, AListFileCountsItsRecordsByLengthOverFortyEightRoundedHalfToEven) {
  struct Case {
    size_t bytes;
    bool first_run;  // 0 or 1 records: filled from the first-run list
  };
  // 24 bytes are 0.5 records and round to 0, 25 and 71 round to 1, 72 are 1.5 and round to 2, and
  // 120 are 2.5 and round to 2 as well. One record is the header alone, so a list needs two to
  // count as filled.
  const Case cases[] = {{0, true}, {24, true}, {25, true}, {71, true}, {72, false}, {120, false}};
  std::string full = ListFile({{"EXE", "Program A", "A"}, {"EXE", "Program B", "B"}});
  for (const Case& c : cases) {
    kzo_test::ScratchDir fresh;
    UseOptions({});
    fresh.Write("KZOMENU.DAT", full.substr(0, c.bytes));
    WriteFirstRunList(fresh);
    bool menu_seen = false;
    RunResult r = RunToExit([&] {
      menu_seen = true;
      if (c.first_run) {
        EXPECT_EQ(Cells(6, 6, 16), "  1 = Sea Battle") << c.bytes;
        EXPECT_EQ(Cells(8, 6, 14), "  3 = Art Show") << c.bytes;
      } else {
        EXPECT_EQ(Cells(6, 6, 15), "  1 = Program A") << c.bytes;
        // At 120 bytes half of the second item is in the file, but the count of 2 covers only the
        // header and the first item, so row 7 stays blank.
        EXPECT_EQ(Cells(7, 6, 8), "        ") << c.bytes;
      }
    });
    EXPECT_TRUE(menu_seen) << c.bytes;
    EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded) << c.bytes;
    // The first-run list is deleted once it has been used and kept when the list file was good
    // enough.
    EXPECT_NE(fresh.Has("KZOMENU.INS"), c.first_run) << c.bytes;
  }
}

TEST_F(ListLoadTest, TheFirstRunFillsTheListInTheOrderOfItsFileAndDeletesIt) {
  WriteFirstRunList(dir);
  RunToExit([&] {
    EXPECT_EQ(Cells(6, 6, 16), "  1 = Sea Battle");
    EXPECT_EQ(Cells(7, 6, 13), "  2 = Hangman");
    EXPECT_EQ(Cells(8, 6, 14), "  3 = Art Show");
  });
  EXPECT_FALSE(dir.Has("KZOMENU.INS"));
  std::string list = dir.Read("KZOMENU.DAT");
  ASSERT_EQ(list.size(), 4u * 48);
  EXPECT_EQ(list.substr(0, 48), std::string(48, ' '));
  EXPECT_EQ(list.substr(48, 48), MenuItemRecord("EXE", "KZO", "Sea Battle", "KZOSEA"));
  // The install record names KZOHNGMN.EXE; the list keeps the first 8 characters and takes the
  // type EXE and the source KZO for each of these items.
  EXPECT_EQ(list.substr(96, 48), MenuItemRecord("EXE", "KZO", "Hangman", "KZOHNGMN"));
}

TEST_F(ListLoadTest, WithoutAFirstRunListTheMenuThanksAndEndsKeepingOnlyTheHeader) {
  RunResult r = Run();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(Cells(15, 23, 35), "Thank You for using the ZARVONTIQUE");
  EXPECT_EQ(dir.Read("KZOMENU.DAT"), std::string(48, ' '));
  // The clock starts at 0, so this is the length of the whole run: the thanks stand for about
  // three seconds.
  EXPECT_NEAR(hb->now(), 3.0, 0.12);
}

TEST_F(ListLoadTest, AnEmptyFirstRunListStopsTheMenu) {
  // Half a record counts as an empty list. The run stops, but the blank header has been written by
  // then.
  dir.Write("KZOMENU.INS", std::string(24, ' '));
  RunResult r = Run();
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStopped);
  EXPECT_EQ(dir.Read("KZOMENU.DAT"), std::string(48, ' '));
}

TEST_F(ListLoadTest, FortyOneRecordsShowFortyItemsWithoutAMessage) {
  dir.Write("KZOMENU.DAT", ListFile(Numbered(40)));
  RunToExit([&] { EXPECT_EQ(Cells(25, 42, 16), " 40 = Program 40"); });
  // The wait for a message would take five seconds, so ending in under four shows that there was
  // none.
  EXPECT_LT(hb->now(), 4);
}

TEST_F(ListLoadTest, FortyTwoRecordsAreTooManyForFiveSecondsThenTheFirstFortyShow) {
  dir.Write("KZOMENU.DAT", ListFile(Numbered(41)));
  double message_at = -1, menu_at = -1;
  script().When(ShowingAt(1, 1, "KZOMENU.DAT has too many records - Limit 40")).Call([&] {
    message_at = hb->now();
  });
  RunToExit([&] {
    menu_at = hb->now();
    EXPECT_EQ(Cells(25, 42, 16), " 40 = Program 40");
    EXPECT_FALSE(Shows("Program 41"));
  });
  EXPECT_NEAR(menu_at - message_at, 5.0, 0.05);
  // Items beyond the fortieth are hidden, not cut off: the file keeps its header and all 41 items.
  EXPECT_EQ(dir.Read("KZOMENU.DAT").size(), 42u * 48);
}

TEST_F(ListLoadTest, AKeyEndsTheTooManyRecordsWait) {
  dir.Write("KZOMENU.DAT", ListFile(Numbered(41)));
  script().When(ShowingAt(1, 1, "KZOMENU.DAT")).After(1).Key(' ');
  double menu_at = -1;
  RunToExit([&] { menu_at = hb->now(); });
  // The message comes up right at the start and the key one second later, so the menu is due at
  // about 1.0 instead of 5.0.
  EXPECT_NEAR(menu_at, 1.0, 0.05);
}

TEST_F(ListLoadTest, OfManyStartsTheArrowComesUpHalfAsOftenAsEachOtherPointer) {
  constexpr int kStarts = 900;
  // Pointers are numbered from 1, so the array has one more place and index 0 stays unused.
  int seen[kPointerShapeCount + 1] = {};
  for (int i = 0; i < kStarts; ++i) {
    platform::HeadlessOptions o;
    // The start time is what differs between the starts, and the choice of pointer follows from
    // it.
    o.start_seconds = 1000 + 47.3 * i;
    UseOptions(o);
    MenuState state;
    MenuStartUp(*machine, state);
    ASSERT_GE(state.pointer, 1);
    ASSERT_LE(state.pointer, kPointerShapeCount);
    ++seen[state.pointer];
    const PointerShape& shape = state.pointer_shapes[state.pointer - 1];
    const platform::Frame::Pointer& p = machine->screen().frame().pointer();
    ASSERT_EQ(p.hot_x, shape.hot_x);
    ASSERT_EQ(p.hot_y, shape.hot_y);
  }
  // Expected: 100 of the arrow, 200 of each other shape.
  EXPECT_GT(seen[1], 60);
  EXPECT_LT(seen[1], 140);
  for (int p = 2; p <= kPointerShapeCount; ++p) {
    EXPECT_GT(seen[p], 150) << p;
    EXPECT_LT(seen[p], 250) << p;
  }
}

TEST_F(ListLoadTest, ThePointerIsDrawnAsItsMasksSay) {
  std::set<int> shapes_seen;
  for (int start = 0; start < 60; ++start) {
    platform::HeadlessOptions o;
    o.start_seconds = 5000 + start;
    UseOptions(o);
    MenuState state;
    MenuStartUp(*machine, state);
    platform::Screen& screen = machine->screen();
    // The box reaches 20 pixels to each side of the point 320, 240, so the 16 by 16 shape lies
    // wholly on colour 9.
    screen.FilledBox(300, 220, 340, 260, 9);
    // Call 4 puts the pointer at cx, dx and call 1 shows it, as in the DOS mouse driver. The
    // variables are passed by name, so ax is set again before the second call.
    int16_t ax = 4, bx = 0, cx = 320, dx = 240;
    MouseCall(*machine, ax, bx, cx, dx);
    ax = 1;
    MouseCall(*machine, ax, bx, cx, dx);
    shapes_seen.insert(state.pointer);
    const PointerShape& shape = state.pointer_shapes[state.pointer - 1];
    // Each mask word is stored low byte first. The casts to uint8_t keep a byte above 127 from
    // spreading its sign into the high bits.
    auto word = [&](int i) {
      return static_cast<uint8_t>(shape.mask[2 * i]) | static_cast<uint8_t>(shape.mask[2 * i + 1])
                                                           << 8;
    };
    for (int row = 0; row < 16; ++row) {
      for (int col = 0; col < 16; ++col) {
        int bit = 0x8000 >> col;
        // The first 16 words are ANDed with the screen and the next 16 XORed onto the result. On
        // colour 9 the bit pairs 1,0 leave 9, 0,0 give 0, 0,1 give 15 and 1,1 give 6. The top bit
        // belongs to the leftmost pixel.
        int expected = (9 & ((word(row) & bit) ? 15 : 0)) ^ ((word(16 + row) & bit) ? 15 : 0);
        ASSERT_EQ(screen.frame().ShownAttribute(320 - shape.hot_x + col, 240 - shape.hot_y + row),
                  expected)
            << "shape " << state.pointer << " row " << row << " column " << col;
      }
    }
  }
  // Sixty starts must bring up all five shapes, or some masks would go unchecked.
  EXPECT_EQ(shapes_seen.size(), 5u);
}

}  // namespace
