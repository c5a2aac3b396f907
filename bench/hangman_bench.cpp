// Hangman's pictures headless: the game screen, the ten steps of the figure, the tombstone.
#include <benchmark/benchmark.h>

#include "guessing/hangman_pictures.h"
#include "guessing/hangman_rules.h"
#include "guessing/hangman_state.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

// The game is set up once, before the timed loop, and every iteration draws it on a new backend
// and machine, so no pixels carry over from the last round; building those two is timed as well.
void BM_HangmanPictures(benchmark::State& state) {
  hangman::HangmanState game;
  game.player_name = "Sophie";
  game.tomb_name = hangman::TombName(game.player_name);
  game.letter_count = 15;
  // Letters are counted from 1, so places 1 to 15 get the blank mark and index 0 is left alone.
  for (int i = 1; i <= game.letter_count; ++i) game.shown_letters[i] = "_";
  for (auto _ : state) {
    platform::HeadlessBackend hb;
    platform::Machine machine(hb);
    machine.Run([&game](platform::Machine& m) {
      m.screen().SetMode();
      hangman::GallowsScreen(m, game);
      for (int step = 1; step <= hangman::kFigureSteps; ++step) hangman::HangmanStep(m, game, step);
      hangman::Tombstone(m, game);
    });
    benchmark::DoNotOptimize(machine.screen().frame().pixels());
  }
}
BENCHMARK(BM_HangmanPictures)->Unit(benchmark::kMillisecond);

}  // namespace
