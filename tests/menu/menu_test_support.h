// Driving the menu headless: a scratch pack directory, list files written from items, and
// the places on the screen a user clicks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "menu/kzo_menu.h"
#include "menu/list_records.h"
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

// A file the program-start services take for a program.
inline void WriteProgram(const kzo_test::ScratchDir& dir, const std::string& name) {
  dir.Write(name, "#!/bin/sh\n");
  std::filesystem::permissions(dir.path() / name, std::filesystem::perms::owner_all);
}

// The pointer position over item `item` (1-40), and over the buttons.
struct Point {
  int x, y;
};
inline Point OverItem(int item) {
  ItemPlace place = ItemPlaceOf(item);
  return {place.col == 6 ? 150 : 450, 16 * (place.row - 1) + 8};
}
constexpr Point kInstall{130, 420}, kInsert{250, 420}, kDelete{370, 420}, kExit{500, 420};

}  // namespace menu_test
