/*
 * Runs an endless show from a table of six phases, in which a colour cycle follows each picture
 * and recolours what is on the screen. One state value, owned by the entry function, carries the
 * settings and the phase number through all of them.
 */
#include "shows/art.h"

#include "flashcards/pause.h"
#include "platform/machine.h"
#include "seabattle/quit_to_menu.h"
#include "shows/art_patterns.h"
#include "shows/art_state.h"

void KzoArtMain(platform::Machine& machine) {
  art::ArtState state;
  art::PatternShow(machine, state);
}

namespace art {

void PatternShow(platform::Machine& machine, ArtState& state) {
  machine.screen().SetMode();
  machine.random().Seed(machine.clock().Timer());
  machine.text().SetKeyLabels(false);
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  state.art_palette = kArtPalette;
  state.pattern_count = 1000;
  state.cycle_delay = 0.25;
  using Phase = void (*)(platform::Machine&, ArtState&);
  constexpr Phase kPhases[] = {QuiltPattern, ColourCycle,    FineQuiltPattern,
                               ColourCycle,  SparklePattern, ColourCycle};
  for (;;) {
    for (state.pattern_phase = 1; state.pattern_phase <= 6; ++state.pattern_phase) {
      // A colour cycle leaves the palette changed, so without this the next picture would start in
      // the wrong colours.
      ResetPalette(machine, state);
      kPhases[state.pattern_phase - 1](machine, state);
      Pause(machine, 3);
    }
  }
}

}  // namespace art
