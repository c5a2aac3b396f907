#include <functional>

#include "menu/kzo_menu.h"
#include "menu/list_records.h"
#include "platform/machine.h"

namespace {

std::string MenuFile(const char* extension) {
  return std::string(kModuleName) + extension;
}

// A list whose records the file services cannot all number cannot be copied whole.
void CheckRecordNumbers(int64_t last_record) {
  if (last_record > platform::RecordFile::kMaxRecord)
    throw platform::BasicError(platform::ErrorCode::kBadRecordNumber);
}

// The list is never changed in place: `fill` writes the new one under the temporary name,
// which then replaces the list in one rename, so a crash leaves the old list or the new one
// whole. On a failure the temporary file goes and the old list stays.
void ReplaceList(platform::Machine& machine,
                 const std::function<void(platform::RecordFile& copy)>& fill) {
  platform::Dos& dos = machine.dos();
  if (dos.Exists(MenuFile(".TMP"))) dos.Kill(MenuFile(".TMP"));
  try {
    platform::RecordFile copy(machine, MenuFile(".TMP"), kRecordLength);
    fill(copy);
    copy.Close();
    dos.Replace(MenuFile(".TMP"), MenuFile(".DAT"));
  } catch (const platform::BasicError&) {
    try {
      if (dos.Exists(MenuFile(".TMP"))) dos.Kill(MenuFile(".TMP"));
    } catch (const platform::BasicError&) {
      // The first failure is the one to report; a leftover is replaced the next time.
    }
    throw;
  }
}

}  // namespace

void LoadMenuList(platform::Machine& machine, MenuItems& items) {
  int64_t count = 0;
  {
    platform::RecordFile list(machine, MenuFile(".DAT"), kRecordLength);
    count = list.Count();
    if (count == 0) {
      list.Put(1, std::string(kRecordLength, ' '));
      count = 1;
    }
    list.Close();
  }
  if (count == 1) {
    if (!machine.dos().Exists(MenuFile(".INS"))) {
      machine.screen().Clear();
      ExitMenu(machine);
    }
    FirstRunFill(machine);
  }
  platform::RecordFile list(machine, MenuFile(".DAT"), kRecordLength);
  count = list.Count();
  if (count > kMaxItems + 1) {
    machine.text().PrintLine(MenuFile(".DAT") + " has too many records - Limit 40");
    machine.clock().Sleep(5);
    count = kMaxItems + 1;
  }
  for (int n = 1; n <= count - 1; ++n) {
    MenuItemFields fields = ReadItemRecord(list.Get(n + 1));
    items.type[n] = fields.type;
    items.source[n] = fields.source;
    items.name[n] = fields.name;
    items.description[n] = TrimDescription(fields.description);
  }
  list.Close();
  items.count = static_cast<int>(count - 1);
}

// The header and the first-run items go into a new list; the first-run list is deleted only
// once that list stands in place.
void FirstRunFill(platform::Machine& machine) {
  platform::RecordFile first_run(machine, MenuFile(".INS"), kRecordLength);
  int64_t records = first_run.Count();
  if (records == 0) throw platform::ProgramStop{MenuFile(".INS") + " holds no record"};
  CheckRecordNumbers(records + 1);
  platform::RecordFile list(machine, MenuFile(".DAT"), kRecordLength);
  ReplaceList(machine, [&](platform::RecordFile& copy) {
    copy.Put(1, list.Get(1));
    for (int64_t i = 1; i <= records; ++i) {
      InstallFields fields = ReadInstallRecord(first_run.Get(i));
      copy.Put(i + 1, MenuItemRecord("EXE", "KZO", fields.description, fields.name));
    }
  });
  list.Close();
  first_run.Close();
  machine.dos().Kill(MenuFile(".INS"));
}

// The new record's place is found as the scan from the end gives it: behind the last record
// whose description is not greater than the key.
void InsertSorted(platform::Machine& machine, std::string_view description, std::string_view name,
                  std::string_view type, std::string_view source) {
  platform::RecordFile list(machine, MenuFile(".DAT"), kRecordLength);
  int64_t count = list.Count();
  CheckRecordNumbers(count + 1);
  std::string key = platform::UpperCase(description);
  int64_t slot = count + 1;
  while (slot > 2 && SortsAfter(list.Get(slot - 1), key)) --slot;
  ReplaceList(machine, [&](platform::RecordFile& copy) {
    for (int64_t r = 1; r < slot; ++r) copy.Put(r, list.Get(r));
    copy.Put(slot, MenuItemRecord(type, source, description, name));
    for (int64_t r = slot; r <= count; ++r) copy.Put(r + 1, list.Get(r));
  });
  list.Close();
}

// Every record but the item's is copied, those behind record 41 too.
void DeleteByCopy(platform::Machine& machine, int item) {
  platform::RecordFile list(machine, MenuFile(".DAT"), kRecordLength);
  int64_t count = list.Count();
  CheckRecordNumbers(count);
  ReplaceList(machine, [&](platform::RecordFile& copy) {
    int64_t next = 1;
    for (int64_t r = 1; r <= count; ++r) {
      if (r != item + 1) copy.Put(next++, list.Get(r));
    }
  });
  list.Close();
}
