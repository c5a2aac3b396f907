/*
 * Packs and unpacks records by fixed offsets. Both readers pass the record through Field first, so
 * a short one yields blanks where substr would otherwise throw.
 */
#include "menu/list_records.h"

#include "platform/format.h"

std::string Field(std::string_view value, size_t width) {
  std::string field(value.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string MenuItemRecord(std::string_view type, std::string_view source,
                           std::string_view description, std::string_view name) {
  return Field(type, 3) + Field(source, 3) + Field(description, 30) + Field(name, 8) +
         std::string(4, ' ');
}

MenuItemFields ReadItemRecord(std::string_view record) {
  std::string r = Field(record, kRecordLength);
  return {r.substr(0, 3), r.substr(3, 3), r.substr(6, 30), r.substr(36, 8)};
}

InstallFields ReadInstallRecord(std::string_view record) {
  std::string r = Field(record, kRecordLength);
  return {r.substr(0, 30), r.substr(30, 12)};
}

std::string TrimDescription(std::string_view description) {
  size_t last = description.find_last_not_of(' ');
  if (last == std::string_view::npos) return std::string(description);
  return std::string(description.substr(0, last + 1));
}

// Only as many characters as the key has are compared, and equal is not greater: with key "CHESS"
// a stored "Chess II" stays ahead of the new item.
bool SortsAfter(std::string_view record, std::string_view key) {
  std::string stored =
      platform::UpperCase(ReadItemRecord(record).description.substr(0, key.size()));
  return stored > key;
}

std::string StartName(std::string_view program_name) {
  // Without a blank or a point, find gives npos and substr keeps the whole name.
  std::string_view name = program_name.substr(0, program_name.find(' '));
  return std::string(name.substr(0, name.find('.')));
}
