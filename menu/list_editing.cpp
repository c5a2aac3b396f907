#include <functional>

#include "menu/kzo_menu.h"
#include "menu/list_records.h"
#include "menu/mouse_services.h"
#include "platform/machine.h"

namespace {

void RefusalBeep(platform::Machine& machine) {
  ErrorBeep(machine, "Y", 2500, 1);
}

void PrintAt(platform::Machine& machine, int row, int col, std::string_view item) {
  machine.text().Locate(row, col);
  machine.text().Print(item);
}

// A question of the wide box, asked until the answer is given and passes: the row cleared,
// `lead` and the typed line. An empty answer gets the beep; one that `refusal` turns into a
// message gets the beep and the message for 5 seconds or a click.
std::string AskWide(platform::Machine& machine, std::string_view lead, std::string_view prompt,
                    bool upper_case,
                    const std::function<std::string(const std::string&)>& refusal) {
  for (;;) {
    BlankPromptRow(machine);
    PrintAt(machine, 18, 10, lead);
    std::string answer = machine.keyboard().InputLine(prompt);
    if (upper_case) answer = platform::UpperCase(answer);
    std::string message = answer.empty() ? "" : refusal(answer);
    if (!answer.empty() && message.empty()) return answer;
    RefusalBeep(machine);
    if (message.empty()) continue;
    PrintAt(machine, 18, 10, message);
    PauseOrClick(machine, 5);
  }
}

}  // namespace

void BlankPromptRow(platform::Machine& machine) {
  PrintAt(machine, 18, 10, std::string(65, ' '));
}

void InstallItem(platform::Machine& machine) {
  MouseHide(machine);
  ZoomBox(machine, 18, 39, 2, 24);
  PrintAt(machine, 15, 28, "INSTALL NEW KZO PROGRAM");
  std::string name;
  for (;;) {
    machine.text().Locate(18, 20);
    name = platform::UpperCase(machine.keyboard().InputLine("Enter the KZO Program Name"));
    if (!name.empty()) break;
    RefusalBeep(machine);
    PrintAt(machine, 18, 20, std::string(39, ' '));
  }
  platform::RecordFile install(machine, name + ".INS", kRecordLength);
  int records = install.Count();
  if (records == 0) {
    PrintAt(machine, 18, 20, "        Cannot find " + name + ".INS         ");
    PauseOrClick(machine, 5);
    install.Close();
    // Only the empty file that this look-up left goes; a short file that was there stays.
    if (install.created()) machine.dos().Kill(name + ".INS");
    Redraw();
  }
  if (records > 1) {
    PrintAt(machine, 18, 20, "       " + name + ".INS is an invalid file     ");
    PauseOrClick(machine, 5);
    install.Close();
    Redraw();
  }
  InstallFields fields = ReadInstallRecord(install.Get(1));
  InsertSorted(machine, fields.description, fields.name, "EXE", "SWR");
  install.Close();
  Reload();
}

void InsertItem(platform::Machine& machine) {
  MouseHide(machine);
  ZoomBox(machine, 18, 39, 2, 35);
  PrintAt(machine, 15, 27, "INSTALL NEW GAME PROGRAM");
  std::string name = AskWide(machine, "", "Enter the new programs name", true, [](auto& n) {
    return n.size() > 8 ? "           Program name, " + n + ", is too long" : "";
  });
  std::string description =
      AskWide(machine, "Enter " + name, "'s Description", false, [&](auto& d) {
        return d.size() > 30 ? "       Program Description for " + name + ", is too long" : "";
      });
  std::string type =
      AskWide(machine, "Enter " + name, "'s Program Type (EXE/COM/BAT/KZO)", true, [](auto& t) {
        bool known = t == "EXE" || t == "COM" || t == "BAT" || t == "KZO";
        return known ? "" : "              Program type " + t + ", is invalid!";
      });
  InsertSorted(machine, description, name, type, "USR");
  Reload();
}

void DeleteItem(platform::Machine& machine, MenuState& state) {
  platform::Screen& screen = machine.screen();
  platform::Text& text = machine.text();
  MouseHide(machine);
  screen.FilledBox(75, 406, 555, 438, 0);
  screen.Box(75, 406, 555, 438, 16);
  text.SetColour(11);
  text.Locate(27, 11);
  text.PrintLine("              SELECT MENU ITEM TO DELETE              ");
  MouseYRange(machine, 80, 400);
  int k = ItemHitTest(machine, state);
  MouseYRange(machine, 0, 479);
  // A pick beside the items changes nothing.
  if (k < 1 || k > state.items.count) {
    machine.speaker().Beep();
    Redraw();
  }
  ZoomBox(machine, 18, 39, 2, 35);
  PrintAt(machine, 15, 31, "DELETE MENU ITEM");
  const std::string& name = state.items.name[k];
  BlankPromptRow(machine);
  PrintAt(machine, 18, 10,
          "Do you really want to Delete '" + name.substr(0, name.find(' ')) + "'?");
  PrintAt(machine, 18, 55, "  Yes    No");
  screen.Box(436, 260, 540, 292, 14);
  screen.Line(484, 260, 484, 292, 14);
  MouseYRange(machine, 260, 292);
  MouseXRange(machine, 540, 436);
  MouseShow(machine);
  int16_t ax = 0, buttons = 0, x = 0, y = 0;
  do {
    MouseStatus(machine, ax, buttons, x, y);
  } while (buttons == 0);
  MouseYRange(machine, 0, 479);
  // Kept as it was: 539, not 639, so the pointer stays off the right edge until a new start.
  MouseXRange(machine, 539, 0);
  MouseHide(machine);
  // The answer is taken at the press, but the menu comes back only once every button is up:
  // a button still held there would pick an item the user never chose.
  WaitRelease(machine);
  if (x < 484) {
    DeleteByCopy(machine, k);
    Reload();
  }
  MouseShow(machine);
  Redraw();
}
