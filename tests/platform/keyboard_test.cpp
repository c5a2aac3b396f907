/*
 * Drives the keyboard through scripted key presses on a virtual clock and checks what the program
 * reads, when it reads it and what stays on the screen. A script queues keys for given times, and
 * the read, wait and input calls take them in while the clock moves on. Armed keys take another
 * path: they leave the buffer alone and run a handler, which a typed line or a key wait holds back
 * until it has ended. Times given to the script are absolute, counted from the start of the run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::HeadlessBackend;
using platform::Machine;
using platform::TrapKey;
namespace scan = platform::scan;

// Builds the two-character answer of an extended key. The list form is needed because a string
// made from a plain literal would stop at the leading zero character.
std::string Ext(int scan_code) {
  return std::string{'\0', static_cast<char>(scan_code)};
}

// Order matters here: the machine is built on the backend, and the two references bind to objects
// that must exist first. Destruction runs the other way, so the machine goes before its backend.
struct Rig {
  HeadlessBackend hb;
  Machine m{hb};
  platform::Keyboard& kb = m.keyboard();
  platform::Script& script = hb.script();
};

TEST(KeyboardTest, KeysReadWithoutWaitingGiveTheirCharacterOrZeroAndTheScanCode) {
  struct Case {
    int scan;  // 0: an ordinary key with `character`
    int character;
    std::string text;
  };
  // The expected numbers are written out instead of taken from the constants, so a changed
  // constant fails here. F11 and F12 give 133 and 134 and do not follow on from F10's 68.
  const std::vector<Case> cases = {
      {scan::kF1, 0, Ext(59)},
      {scan::kF2, 0, Ext(60)},
      {scan::kF10, 0, Ext(68)},
      {scan::kF11, 0, Ext(133)},
      {scan::kF12, 0, Ext(134)},
      {scan::kHome, 0, Ext(71)},
      {scan::kUp, 0, Ext(72)},
      {scan::kPgUp, 0, Ext(73)},
      {scan::kLeft, 0, Ext(75)},
      {scan::kRight, 0, Ext(77)},
      {scan::kEnd, 0, Ext(79)},
      {scan::kDown, 0, Ext(80)},
      {scan::kPgDn, 0, Ext(81)},
      {scan::kIns, 0, Ext(82)},
      {scan::kDel, 0, Ext(83)},
      {0, 'a', "a"},
      {0, 'A', "A"},
      {0, 13, "\r"},
      {0, 8, "\b"},
      {0, 9, "\t"},
      {0, 27, "\x1B"},
      {0, 0xE1, "\xE1"},
  };
  for (const Case& c : cases) {
    Rig r;
    if (c.scan) {
      r.script.Extended(c.scan);
    } else {
      r.script.Key(c.character);
    }
    EXPECT_EQ(r.kb.Inkey(), c.text) << "scan " << c.scan << " character " << c.character;
    // The second read must be empty: one read takes both characters of an extended key, and
    // nothing is left over from it.
    EXPECT_EQ(r.kb.Inkey(), "");
  }
}

TEST(KeyboardTest, AKeyWithoutACharacterOnlyCountsAsAKeyGoingDown) {
  Rig r;
  r.script.NoCharKey().Key('x');
  std::string key;
  // An empty answer means no character yet, so the loop simply goes on past the silent key until
  // 'x' comes.
  while ((key = r.kb.Inkey()).empty()) {
  }
  EXPECT_EQ(key, "x");
  EXPECT_EQ(r.kb.key_downs(), 2u);
}

TEST(KeyboardTest, TheBufferHoldsFifteenKeysAndDropsTheRest) {
  Rig r;
  r.script.Type("abcdefghijklmnopqrst");
  // Twenty pumps for twenty keys, without a read in between. The first fifteen, a to o, stay in
  // the buffer and p to t are lost, yet the count of keys going down still reaches 20.
  for (int i = 0; i < 20; ++i) r.m.PumpEvents();  // the program reads none meanwhile
  std::string read;
  for (std::string k; !(k = r.kb.Inkey()).empty();) read += k;
  EXPECT_EQ(read, "abcdefghijklmno");
  EXPECT_EQ(r.kb.key_downs(), 20u);
}

TEST(KeyboardTest, WaitingForAKeyTakesOneAlreadyWaitingAtOnceAndWholeExtendedKeys) {
  Rig r;
  r.script.Key('q').At(5).Extended(scan::kDown).Key('z');
  r.m.PumpEvents();
  EXPECT_EQ(r.kb.WaitKey(), "q");
  // The key was already buffered, so the wait must not move the clock at all. The next wait has to
  // run on to 5 s, with a small tolerance for the steps in which it idles.
  EXPECT_EQ(r.hb.now(), 0.0);
  EXPECT_EQ(r.kb.WaitKey(), Ext(scan::kDown));
  EXPECT_NEAR(r.hb.now(), 5.0, 0.011);
  EXPECT_EQ(r.kb.WaitKey(), "z");
}

TEST(KeyboardTest, ATrapRunsAtTheNextStepAndItsKeyNeverReachesTheBuffer) {
  Rig r;
  std::vector<double> fired_at;
  r.kb.ArmTrap(TrapKey::kF10, [&] { fired_at.push_back(r.hb.now()); });
  r.script.At(1).Extended(scan::kF10).At(2).Key('k');
  std::string key;
  // This polling loop is what gives the trap its chance to run. F10 at 1 s must not end it, since
  // a trapped key reads as nothing; 'k' at 2 s does.
  while ((key = r.kb.Inkey()).empty()) {
  }
  EXPECT_EQ(key, "k");
  ASSERT_EQ(fired_at.size(), 1u);
  EXPECT_NEAR(fired_at[0], 1.0, 0.002);
  EXPECT_EQ(r.kb.key_downs(), 2u);
}

TEST(KeyboardTest, ATrapWaitsUntilATypedLineOrAKeyWaitHasEnded) {
  Rig r;
  std::vector<std::string> order;
  r.kb.ArmTrap(TrapKey::kF10, [&] { order.push_back("F10"); });
  r.script.At(1).Key('a').At(2).Extended(scan::kF10).At(3).Key('b').At(4).Key('\r');
  r.script.At(5).Extended(scan::kF10).At(6).Key('w');
  // The handler appends to the same list while the argument is being worked out, so "F10" lands
  // before the answer. That shows the handler runs after Enter but before the call returns. The
  // 'b' typed after F10 still belongs to the line, giving "ab".
  order.push_back(r.kb.InputLine(""));
  order.push_back(r.kb.WaitKey());
  EXPECT_EQ(order, (std::vector<std::string>{"F10", "ab", "F10", "w"}));
  EXPECT_NEAR(r.hb.now(), 6.0, 0.011);
}

// Runs different blocking steps with F10 due at 0 s and Enter at 3 s. The handler has to run at 0
// s, before the step settles down to wait, and the step must still last its normal time.
TEST(KeyboardTest, ATrappedKeyAlreadyDownWhenABlockingStepBeginsRunsItsHandlerFirst) {
  struct Case {
    const char* step;
    std::function<void(Machine&)> run;
    double ends_s;  // when the step ends: the key at 3 s, or its own length
  };
  // Steps that wait for a key end with the Enter at 3 s. The others end by themselves earlier: the
  // tune is four quarter notes at 120 a minute, 4 x 0.5 = 2 s. The sleep also lasts its full 2 s,
  // so the trapped F10 does not cut it short.
  const std::vector<Case> cases = {
      {"a key wait", [](Machine& m) { m.keyboard().WaitKey(); }, 3},
      {"a typed line", [](Machine& m) { m.keyboard().InputLine("Name"); }, 3},
      {"a typed number", [](Machine& m) { m.keyboard().InputInteger(""); }, 3},
      {"a key-ended wait", [](Machine& m) { m.clock().Sleep(2); }, 2},
      {"a foreground tune", [](Machine& m) { m.speaker().Play("T120L4CDEF"); }, 2},
      {"a beep", [](Machine& m) { m.speaker().Beep(); }, 0.25},
  };
  for (const Case& c : cases) {
    Rig r;
    double fired_at = -1;
    r.kb.ArmTrap(TrapKey::kF10, [&] { fired_at = r.hb.now(); });
    // Down before the step began; the host hands it over when the step first looks.
    r.script.Extended(scan::kF10).At(3).Key('\r');
    c.run(r.m);
    EXPECT_NEAR(fired_at, 0.0, 1e-9) << c.step;
    EXPECT_NEAR(r.hb.now(), c.ends_s, 0.011) << c.step;
  }
}

TEST(KeyboardTest, PressesBeforeArmingAreOrdinaryKeysAndDisarmingForgetsAPress) {
  Rig r;
  int fired = 0;
  r.script.Extended(scan::kF10);
  // Pumping before the trap is armed puts this F10 into the buffer as a normal key, where the
  // later read finds it.
  r.m.PumpEvents();
  r.kb.ArmTrap(TrapKey::kF10, [&] { ++fired; });
  r.m.Step();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(r.kb.Inkey(), Ext(scan::kF10));

  r.script.Extended(scan::kF10);
  r.m.PumpEvents();
  EXPECT_TRUE(r.kb.trap_pending());
  // Disarming drops the pending press, so arming again starts afresh. The press is gone for good:
  // it neither runs the new handler nor turns up in the buffer.
  r.kb.DisarmTrap(TrapKey::kF10);
  r.kb.ArmTrap(TrapKey::kF10, [&] { ++fired; });
  r.m.Step();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(r.kb.Inkey(), "");
}

TEST(KeyboardTest, SeveralPressesDuringABlockingStepRunTheHandlerOnce) {
  Rig r;
  int fired = 0;
  r.kb.ArmTrap(TrapKey::kF1, [&] { ++fired; });
  // The three presses come at 0.5 s, while the key wait holds the handler back until 'x' at 1 s. A
  // pending trap is remembered as a yes or no, not as a count, hence a single run.
  r.script.At(0.5).Extended(scan::kF1).Extended(scan::kF1).Extended(scan::kF1).At(1).Key('x');
  EXPECT_EQ(r.kb.WaitKey(), "x");
  EXPECT_EQ(fired, 1);
}

// Counts entries and nesting depth. The second F1 arrives at 0.5 s, inside the first handler,
// which polls for a second; it must be kept until that handler returns and then run on its own. So
// there are two entries, but never a depth above 1.
TEST(KeyboardTest, AKeysTrapIsHeldWhileItsOwnHandlerRuns) {
  Rig r;
  int entered = 0, depth = 0, deepest = 0;
  r.kb.ArmTrap(TrapKey::kF1, [&] {
    ++entered;
    deepest = std::max(deepest, ++depth);
    // The handler polls long enough for the second F1 to arrive.
    for (double end = r.hb.now() + 1; r.hb.now() < end;) r.kb.Inkey();
    --depth;
  });
  r.script.Extended(scan::kF1).At(0.5).Extended(scan::kF1);
  // Polling up to 3 s leaves room for both handler runs, which take about a second each.
  for (double end = 3; r.hb.now() < end;) r.kb.Inkey();
  EXPECT_EQ(entered, 2);
  EXPECT_EQ(deepest, 1);
}

// The hold on a key during its handler has to be lifted when an exception leaves the handler too.
// Otherwise the F2 at 1 s would not fire, and the second round would have no way out of its
// endless loop.
TEST(KeyboardTest, AHandlerThatLeavesByAnExceptionCanFireAgain) {
  struct Unwind {};
  Rig r;
  int fired = 0;
  r.kb.ArmTrap(TrapKey::kF2, [&] {
    ++fired;
    throw Unwind{};
  });
  r.script.Extended(scan::kF2).At(1).Extended(scan::kF2);
  for (int round = 0; round < 2; ++round) {
    try {
      for (;;) r.kb.Inkey();
    } catch (const Unwind&) {
    }
    EXPECT_FALSE(r.kb.trap_pending());
  }
  EXPECT_EQ(fired, 2);
}

TEST(KeyboardTest, ATypedLineDropsBlanksAtBothEndsAndEditsWithBackspace) {
  struct Case {
    std::string typed;  // up to Enter
    std::string answer;
  };
  // Backspace on an empty line does nothing, so "\b\bok" still gives "ok". Tab and Escape are
  // ignored, and a line of 300 characters keeps its first 255. Blanks inside the text stay.
  const std::vector<Case> cases = {
      {"  hello world  ", "hello world"},
      {"", ""},
      {"   ", ""},
      {"abx\b\bc", "ac"},
      {"\b\bok", "ok"},
      {"a\tb\x1B", "ab"},
      {std::string(300, 'x'), std::string(255, 'x')},
  };
  for (const Case& c : cases) {
    Rig r;
    r.script.Line(c.typed);
    EXPECT_EQ(r.kb.InputLine("Name"), c.answer) << c.typed;
  }
  Rig r;
  // Extended keys are no part of a typed line: Left and Del neither move nor delete, so 'a'
  // followed by "b" gives "ab".
  r.script.Key('a').Extended(scan::kLeft).Extended(scan::kDel).Line("b");
  EXPECT_EQ(r.kb.InputLine(""), "ab");
}

TEST(KeyboardTest, ACommaInATextAnswerAsksTheWholeQuestionAgain) {
  Rig r;
  // Two lines are refused, the second being nothing but a comma. The call returns only with the
  // third, trimmed as usual.
  r.script.Line("a,b").Line(",").Line(" done ");
  EXPECT_EQ(r.kb.InputLine("Name"), "done");
}

TEST(KeyboardTest, ANumericAnswerMustBeOneSixteenBitNumber) {
  struct Case {
    std::string typed;
    int value;  // what the line gives, after any "Redo from start"
    int redos;
  };
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range check comes after
  // rounding, so -32768.5 passes as -32768 while 32767.5 becomes 32768 and is refused. An empty
  // line counts as 0, and trailing letters spoil the whole number.
  const std::vector<Case> cases = {
      {"42", 42, 0},           {"", 0, 0},         {"  -7 ", -7, 0},  {"2.5", 2, 0},
      {"3.5", 4, 0},           {"&H10", 16, 0},    {"1E3", 1000, 0},  {"32767", 32767, 0},
      {"-32768.5", -32768, 0}, {"12abc", 99, 1},   {"1,2", 99, 1},    {"abc", 99, 1},
      {"40000", 99, 1},        {"32767.5", 99, 1}, {"-32769", 99, 1}, {"1E999", 99, 1},
  };
  for (const Case& c : cases) {
    Rig r;
    // The 99 is typed as a second line and is read only if the first was refused, so a result of
    // 99 marks a refusal.
    r.script.Line(c.typed).Line("99");
    EXPECT_EQ(r.kb.InputInteger("How many"), c.value) << c.typed;
  }
}

// What a typed line leaves on the screen, read back from the pixels.
TEST(KeyboardTest, ATypedLineEchoesByTheTextRulesAndEndsWithALineEnd) {
  struct Shown {
    int row, col;
    std::string text;
  };
  struct Case {
    const char* what;
    int row, col;
    std::string prompt, keys, answer;
    std::vector<Shown> shown;
    int row_after;
  };
  const std::string blank_row(80, ' ');
  // In the second case "? " takes columns 75 and 76, so 'd' falls in column 80 and "ef" on row 4.
  // Three Backspaces return to column 80 for the X. In the third the wrap scrolls once and Enter
  // scrolls again, which moves the first part from row 30 to row 28.
  const std::vector<Case> cases = {
      {"prompt and echo",
       18,
       20,
       "Enter the KZO Program Name",
       "  KZOSEA  \r",
       "KZOSEA",
       {{18, 20, "Enter the KZO Program Name?   KZOSEA  "}},
       19},
      {"Backspace back across the row end",
       3,
       75,
       "",
       "abcdef\b\b\bX\r",
       "abcX",
       {{3, 75, "? abcX"}, {4, 1, blank_row}},
       4},
      {"wrap and scroll on the last row",
       30,
       70,
       "",
       "0123456789ABC\r",
       "0123456789ABC",
       {{28, 70, "? 012345678"}, {29, 1, "9ABC "}, {30, 1, blank_row}},
       30},
  };
  for (const Case& c : cases) {
    Rig r;
    platform::Text& text = r.m.text();
    text.Locate(c.row, c.col);
    r.script.Type(c.keys);
    EXPECT_EQ(r.kb.InputLine(c.prompt), c.answer) << c.what;
    for (const Shown& s : c.shown)
      EXPECT_EQ(text.ReadBack(s.row, s.col, static_cast<int>(s.text.size())), s.text) << c.what;
    EXPECT_EQ(text.Row(), c.row_after) << c.what;
    EXPECT_EQ(text.Column(), 1) << c.what;
  }
}

TEST(KeyboardTest, RedoFromStartComesOnTheNextRowAndOnlyTheLinesOwnPromptIsRepeated) {
  struct Case {
    std::string before;  // printed before the typed line
    std::string prompt;
    bool numeric;
    std::vector<std::string> lines;
    std::vector<std::string> rows;  // rows 5 on
  };
  // In the middle case the question was printed beforehand and is not known to the input call, so
  // after a refusal just "? " comes back. The final "" in each list checks that nothing was
  // printed after the accepted answer.
  const std::vector<Case> cases = {
      {"", "Name", false, {"a,b", "ok"}, {"Name? a,b", "Redo from start", "Name? ok", ""}},
      {"     ENTER ITEM ",
       "",
       false,
       {"x,y", " 2"},
       {"     ENTER ITEM ? x,y", "Redo from start", "?  2", ""}},
      {"",
       "How many",
       true,
       {"12abc", "40000", "3"},
       {"How many? 12abc", "Redo from start", "How many? 40000", "Redo from start", "How many? 3",
        ""}},
  };
  for (const Case& c : cases) {
    Rig r;
    platform::Text& text = r.m.text();
    text.Locate(5, 1);
    text.Print(c.before);
    for (const std::string& line : c.lines) r.script.Line(line);
    if (c.numeric) {
      EXPECT_EQ(r.kb.InputInteger(c.prompt), 3);
    } else {
      // The expected answer is the last line without its leading blanks. That line must hold
      // something other than blanks, or substr would throw.
      EXPECT_EQ(r.kb.InputLine(c.prompt),
                c.lines.back().substr(c.lines.back().find_first_not_of(' ')));
    }
    for (size_t i = 0; i < c.rows.size(); ++i) {
      std::string row = text.ReadRow(5 + static_cast<int>(i));
      // Cuts the padding from the 80-column row. For a blank row the search gives npos, and npos +
      // 1 wraps to 0, which yields the empty string.
      EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), c.rows[i]) << "row " << 5 + i;
    }
  }
}

TEST(KeyboardTest, AShownCursorAppearsOnlyWhileTheProgramWaitsForInput) {
  Rig r;
  r.m.text().Locate(10, 5, true);
  std::vector<platform::Frame::Cursor> seen;
  auto look = [&] { seen.push_back(r.m.screen().frame().cursor()); };
  // The first look happens between 'a' and Enter, while the line is open, and the second scripted
  // one at 0.5 s, while the key wait runs. The direct calls below see the cursor after each wait
  // is over.
  r.script.Key('a').Call(look).Key('\r').At(0.5).Call(look).At(1).Key('k');
  r.kb.InputLine("");
  look();
  r.kb.WaitKey();
  look();
  // During the line, after it, during the key wait, after it.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_TRUE(seen[0].visible);
  EXPECT_EQ(seen[0].row, 10);
  // "? " fills columns 5 and 6 and the 'a' column 7.
  EXPECT_EQ(seen[0].col, 8);  // after "? a"
  EXPECT_FALSE(seen[1].visible);
  EXPECT_TRUE(seen[2].visible);
  EXPECT_FALSE(seen[3].visible);
}

}  // namespace
