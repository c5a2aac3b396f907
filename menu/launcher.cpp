/*
 * Shows the chosen description for a second, then hands over to DOS by type: an EXE is run
 * directly, while other types go through a shell, after which the menu module is run.
 */
#include "menu/kzo_menu.h"
#include "menu/list_records.h"
#include "platform/machine.h"

void LaunchItem(platform::Machine& machine, const MenuItems& items, int n) {
  platform::Text& text = machine.text();
  text.ShowCursor(false);
  std::string start_name = StartName(items.name[n]);
  const std::string& description = items.description[n];
  machine.screen().Clear();
  // A 29-character description gives 52 / 2, column 26.
  text.Locate(15, static_cast<int>(platform::RoundHalfEven((81.0 - description.size()) / 2)));
  text.PrintLine(description);
  machine.clock().Sleep(1);
  platform::Dos& dos = machine.dos();
  const std::string& type = items.type[n];
  if (type == "EXE") dos.Run(start_name + ".EXE");
  if (type == "KZO") {
    dos.Shell("KZOBAT.BAT " + start_name);
  } else {
    dos.Shell(start_name + "." + type);
  }
  dos.Run(kModuleName);
}
