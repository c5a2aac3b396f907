#include "menu/kzo_menu.h"
#include "menu/list_records.h"
#include "platform/machine.h"

namespace {

std::string MenuFile(const char* extension) {
  return std::string(kModuleName) + extension;
}

}  // namespace

void LoadMenuList(platform::Machine& machine, MenuItems& items) {
  platform::RecordFile list(machine, MenuFile(".DAT"), kRecordLength);
  int count = list.Count();
  if (count == 0) {
    list.Put(1, std::string(kRecordLength, ' '));
    count = 1;
  }
  if (count == 1) {
    if (!machine.dos().Exists(MenuFile(".INS"))) {
      machine.screen().Clear();
      ExitMenu(machine);
    }
    FirstRunFill(machine, list);
    count = list.Count();
  }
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
  items.count = count - 1;
}

void FirstRunFill(platform::Machine& machine, platform::RecordFile& list) {
  platform::RecordFile first_run(machine, MenuFile(".INS"), kRecordLength);
  int records = first_run.Count();
  if (records == 0) throw platform::ProgramStop{MenuFile(".INS") + " holds no record"};
  for (int i = 1; i <= records; ++i) {
    InstallFields fields = ReadInstallRecord(first_run.Get(i));
    list.Put(i + 1, MenuItemRecord("EXE", "KZO", fields.description, fields.name));
  }
  first_run.Close();
  machine.dos().Kill(MenuFile(".INS"));
}

void InsertSorted(platform::Machine& machine, std::string_view description, std::string_view name,
                  std::string_view type, std::string_view source) {
  platform::RecordFile list(machine, MenuFile(".DAT"), kRecordLength);
  int slot = list.Count() + 1;
  std::string key = platform::UpperCase(description);
  for (int r = slot - 1; r >= 2; --r) {
    std::string record = list.Get(r);
    if (!SortsAfter(record, key)) break;
    list.Put(slot, record);
    --slot;
  }
  list.Put(slot, MenuItemRecord(type, source, description, name));
  list.Close();
}

// Every record but the item's is copied, those behind record 41 too, into a new list under
// the temporary name, which then replaces the list: a crash leaves the old list or the new.
void DeleteByCopy(platform::Machine& machine, int item) {
  platform::Dos& dos = machine.dos();
  if (dos.Exists(MenuFile(".TMP"))) dos.Kill(MenuFile(".TMP"));
  {
    platform::RecordFile list(machine, MenuFile(".DAT"), kRecordLength);
    platform::RecordFile copy(machine, MenuFile(".TMP"), kRecordLength);
    int next = 1;
    for (int r = 1; r <= list.Count(); ++r) {
      if (r != item + 1) copy.Put(next++, list.Get(r));
    }
  }
  dos.Replace(MenuFile(".TMP"), MenuFile(".DAT"));
}
