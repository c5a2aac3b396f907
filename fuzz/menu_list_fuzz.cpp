// The menu's record files as any bytes: the first byte says how many of the rest are the list
// file KZOMENU.DAT (times 48, so whole and broken records both come), the rest is the
// first-run list KZOMENU.INS, read again as an install file. Loading shows at most 40 items of
// fields cut to their widths, or ends as the menu does without a usable first-run list; a list
// of two records or more is never written.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/scratch_directory.h"
#include "menu/kzo_menu.h"
#include "menu/list_records.h"
#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const kzo_fuzz::ScratchDirectory scratch("menu-list");
  const auto& dir = scratch.Fresh();
  if (size == 0) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  size_t list_bytes = std::min(rest.size(), static_cast<size_t>(data[0]) * 12);
  std::string list(rest.substr(0, list_bytes)), first_run(rest.substr(list_bytes));
  std::ofstream(dir / "KZOMENU.DAT", std::ios::binary) << list;
  if (!first_run.empty()) std::ofstream(dir / "KZOMENU.INS", std::ios::binary) << first_run;

  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  m.screen().SetMode();
  MenuItems items;
  platform::RunResult r = m.Run([&](platform::Machine& machine) {
    LoadMenuList(machine, items);
    throw platform::ProgramEnd{7};
  });
  if (r.outcome == platform::RunResult::Outcome::kEnded && r.status == 7) {
    if (items.count < 0 || items.count > kMaxItems) __builtin_trap();
    for (int n = 1; n <= items.count; ++n) {
      if (items.type[n].size() != 3 || items.source[n].size() != 3 || items.name[n].size() != 8 ||
          items.description[n].empty() || items.description[n].size() > 30)
        __builtin_trap();
    }
  } else if (r.outcome != platform::RunResult::Outcome::kEnded &&
             r.outcome != platform::RunResult::Outcome::kStopped) {
    __builtin_trap();  // only the missing and the empty first-run list end the load
  }
  if (std::filesystem::exists(dir / "KZOMENU.TMP")) __builtin_trap();
  // A list of two records or more is only read.
  if (list.size() >= 2 * 48 - 24 && std::filesystem::file_size(dir / "KZOMENU.DAT") != list.size())
    __builtin_trap();

  // The same bytes as an install file, as INSTALL reads one.
  if (!first_run.empty()) {
    platform::RecordFile install(m, "KZOMENU.INS", kRecordLength);
    for (int64_t n = 1; n <= std::min<int64_t>(install.Count(), 3); ++n) {
      InstallFields fields = ReadInstallRecord(install.Get(n));
      if (fields.description.size() != 30 || fields.name.size() != 12) __builtin_trap();
    }
    install.Close();
  }
  return 0;
}
