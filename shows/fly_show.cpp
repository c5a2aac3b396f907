/*
 * Shows six pictures in a fixed cycle, holding each for a while. The creature and the balloon are
 * then scrolled away; the others stay until the next picture clears the screen. The loop has no
 * exit of its own, so F10 is armed before it starts.
 */
#include "shows/fly_show.h"

#include "platform/machine.h"
#include "seabattle/quit_to_menu.h"
#include "shows/fly_pictures.h"

namespace fly {

void HoldPicture(platform::Machine& machine, double seconds) {
  // Halves go to the even second: 2.5 waits 2, but 0.5 becomes 0 and waits for a key.
  machine.clock().Sleep(static_cast<int>(platform::RoundHalfEven(seconds)));
}

void ScrollAway(platform::Machine& machine) {
  // From a higher row, the first line ends would only move the cursor down.
  machine.text().Locate(platform::Text::kRows, 1);
  HoldPicture(machine, 2);
  for (int line = 0; line < platform::Text::kRows; ++line) machine.text().NewLine();
}

}  // namespace fly

void KzoFlyMain(platform::Machine& machine) {
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  machine.screen().Clear();
  machine.text().SetKeyLabels(false);
  machine.screen().SetMode();
  for (;;) {
    fly::BunnyPicture(machine);
    fly::HoldPicture(machine, 8);
    fly::CreaturePicture(machine);
    fly::HoldPicture(machine, 5);
    fly::ScrollAway(machine);
    fly::BalloonPicture(machine);
    fly::HoldPicture(machine, 5);
    fly::ScrollAway(machine);
    fly::RingsAndStarsPicture(machine);
    fly::HoldPicture(machine, 1);
    fly::SnowmanPicture(machine);
    fly::HoldPicture(machine, 5);
    fly::FlagPicture(machine);
    fly::HoldPicture(machine, 8);
  }
}
