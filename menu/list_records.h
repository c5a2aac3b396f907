// The menu's files of 48-byte records: the list file KZOMENU.DAT (a header record, then one
// item a record), the first-run list KZOMENU.INS and one-record install files.
#pragma once

#include <string>
#include <string_view>

constexpr int kRecordLength = 48;
// The menu's own module name, from which every file name of the menu is built.
constexpr std::string_view kModuleName = "KZOMENU";

// `value` left-aligned in a field of `width`: cut, or filled up with blanks.
std::string Field(std::string_view value, size_t width);

// An item record: type (3), source (3), description (30), program name (8), 4 unused blanks.
std::string MenuItemRecord(std::string_view type, std::string_view source,
                           std::string_view description, std::string_view name);
struct MenuItemFields {
  std::string type, source, description, name;
};
// The fields as stored (the description with its 30 characters).
MenuItemFields ReadItemRecord(std::string_view record);

// An install record: description (30), program name (12), 6 unused bytes.
struct InstallFields {
  std::string description, name;
};
InstallFields ReadInstallRecord(std::string_view record);

// A description without its trailing blanks; one of blanks only stays as it is.
std::string TrimDescription(std::string_view description);

// Whether a stored item record goes behind a new item whose upper-cased description is
// `key`: the first key-length characters of its description, upper-cased, compare greater.
bool SortsAfter(std::string_view record, std::string_view key);

// The name a program is started by: the program name cut before its first blank, then
// before its first point.
std::string StartName(std::string_view program_name);
