/*
 * Calls GetKey alone on a headless machine, with one scripted key per test, and checks the string
 * it returns and the screen it leaves. RunGetKey puts the cursor at row 5, column 10, and the
 * script waits for the block there before it presses the key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "guessing/bulls_get_key.h"
#include "tests/guessing/bulls_test_support.h"

namespace {

using bulls_test::kBlock;
using platform::Machine;

class GetKeyTest : public bulls_test::BullsGame {
 protected:
  std::string key;
  // Set by the script only once the block has been seen with the key not yet pressed.
  bool polled_on_block = false;

  // GetKey at row 5, column 10; the block is looked at while it polls, then `press`.
  void RunGetKey(const std::function<void(platform::Script&)>& press) {
    script().When([this] { return WaitsAt(5, 10); }).Call([this] { polled_on_block = true; });
    press(script());
    machine->Run([this](Machine& m) {
      m.screen().SetMode();
      m.text().Locate(5, 10);
      bulls::GetKey(m, key);
    });
  }
};

TEST_F(GetKeyTest, ShowsTheBlockWhilePollingAndLeavesTheCursorOnIt) {
  RunGetKey([](platform::Script& s) { s.Key('7'); });
  EXPECT_TRUE(polled_on_block);
  EXPECT_EQ(key, "7");
  // Not echoed: the block stays, the cursor on it.
  EXPECT_EQ(Cells(5, 9, 3), " " + std::string(kBlock) + " ");
  EXPECT_EQ(machine->text().Row(), 5);
  EXPECT_EQ(machine->text().Column(), 10);
}

TEST_F(GetKeyTest, UpperCasesLetters) {
  RunGetKey([](platform::Script& s) { s.Key('c'); });
  EXPECT_EQ(key, "C");
}

TEST_F(GetKeyTest, AnExtendedKeyIsItsTwoCharacters) {
  RunGetKey([](platform::Script& s) { s.Extended(platform::scan::kUp); });
  // The length is given because the first character is NUL, at which a plain C string would end.
  EXPECT_EQ(key, std::string("\0H", 2));
}

TEST_F(GetKeyTest, EnterIsItsCharacter) {
  RunGetKey([](platform::Script& s) { s.Key('\r'); });
  EXPECT_EQ(key, "\r");
}

}  // namespace
