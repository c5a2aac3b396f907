// Driving the menu headless: a scratch pack directory, list files written from items, and
// the places on the screen a user clicks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menu/kzo_menu.h"
#include "menu/list_records.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace menu_test {

struct Item {
  std::string type = "EXE", description, name;
};

// A list file: the header, then one record an item.
inline std::string ListFile(const std::vector<Item>& items) {
  std::string bytes(kRecordLength, ' ');
  for (const Item& i : items) bytes += MenuItemRecord(i.type, "USR", i.description, i.name);
  return bytes;
}

// An install file of the given records (description, name).
inline std::string InstallFile(const std::vector<Item>& items) {
  std::string bytes;
  for (const Item& i : items) bytes += Field(i.description, 30) + Field(i.name, 12) + "      ";
  return bytes;
}

// `n` items called "Program 1" ... with names P1 ...
inline std::vector<Item> Numbered(int n) {
  std::vector<Item> items;
  for (int i = 1; i <= n; ++i)
    items.push_back({"EXE", "Program " + std::to_string(i), "P" + std::to_string(i)});
  return items;
}

// The descriptions of the list file's items, in record order.
inline std::vector<std::string> Descriptions(const std::string& list_file) {
  std::vector<std::string> out;
  for (size_t at = kRecordLength; at + kRecordLength <= list_file.size(); at += kRecordLength)
    out.push_back(TrimDescription(ReadItemRecord(list_file.substr(at, kRecordLength)).description));
  return out;
}

using kzo_test::WriteProgram;

// The pointer position over item `item` (1-40), and over the buttons.
struct Point {
  int x, y;
};
inline Point OverItem(int item) {
  ItemPlace place = ItemPlaceOf(item);
  return {place.col == 6 ? 150 : 450, 16 * (place.row - 1) + 8};
}
constexpr Point kInstall{130, 420}, kInsert{250, 420}, kDelete{370, 420}, kExit{500, 420};

// The menu run from its start at `clock_s` seconds of the day, scripted by `user`; `clock_s`
// then goes on by the run's length, for the program that comes after it.
inline platform::RunResult RunMenuAt(
    double& clock_s, const std::function<void(platform::Script&, platform::Machine&)>& user) {
  platform::HeadlessOptions options;
  options.start_seconds = clock_s;
  platform::HeadlessBackend hb(options);
  platform::Machine menu(hb);
  user(hb.script(), menu);
  platform::RunResult r = kzo_test::Run(menu, KzoMenuMain);
  clock_s += hb.now();
  return r;
}

// Once the menu screen is up: `check` (when given), then a click at p.
inline void ClickWhenShown(platform::Script& s, const platform::Machine& m, Point p,
                           std::function<void()> check = {}) {
  s.When([&m] { return m.text().ReadBack(27, 61, 4) == "EXIT"; });
  if (check) s.Call(std::move(check));
  s.Click(p.x, p.y);
}

// A menu run in a scratch directory of its own.
class MenuTest : public ::testing::Test {
 protected:
  kzo_test::ScratchDir dir;
  std::unique_ptr<platform::HeadlessBackend> hb = std::make_unique<platform::HeadlessBackend>();
  std::unique_ptr<platform::Machine> machine = std::make_unique<platform::Machine>(*hb);

  void UseOptions(const platform::HeadlessOptions& options) {
    machine.reset();
    hb = std::make_unique<platform::HeadlessBackend>(options);
    machine = std::make_unique<platform::Machine>(*hb);
  }
  platform::Script& script() { return hb->script(); }
  platform::RunResult Run() { return kzo_test::Run(*machine, KzoMenuMain); }

  bool Shows(std::string_view text) const { return machine->text().ScreenContains(text); }
  // A condition on a few cells: cheap enough to be tested at every moment of a wait.
  std::function<bool()> ShowingAt(int row, int col, std::string text) const {
    return
        [this, row, col, text] { return Cells(row, col, static_cast<int>(text.size())) == text; };
  }
  std::function<bool()> MenuShown() const { return ShowingAt(27, 61, "EXIT"); }
  std::string Cells(int row, int col, int count) const {
    return machine->text().ReadBack(row, col, count);
  }
  // The colour of the glyph in a text cell; 0 for a blank cell.
  int Colour(int row, int col) const {
    for (int y = 16 * (row - 1); y < 16 * row; ++y)
      for (int x = 8 * (col - 1); x < 8 * col; ++x)
        if (int a = machine->screen().Point(x, y); a != 0) return a;
    return 0;
  }
  int Beeps() const { return kzo_test::Beeps(*hb); }
  // Once the menu screen is up, click at p.
  void ClickOnMenu(Point p) { script().When(MenuShown()).Click(p.x, p.y); }
};

}  // namespace menu_test
