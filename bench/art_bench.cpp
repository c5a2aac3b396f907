// The pattern show headless: each drawing phase on its own (1000 quilt tiles of four boxes,
// four diagonals and eight fills; or 6000 draws of four plus signs), and a whole round of
// the six phases (about 224 s of virtual time) up to F10.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "shows/art.h"
#include "shows/art_patterns.h"
#include "shows/art_state.h"

namespace {

using PhaseRoutine = void (*)(platform::Machine&, art::ArtState&);
constexpr PhaseRoutine kDrawingPhases[] = {art::QuiltPattern, art::FineQuiltPattern,
                                           art::SparklePattern};

void BM_ArtDrawingPhase(benchmark::State& state) {
  const PhaseRoutine phase = kDrawingPhases[state.range(0)];
  for (auto _ : state) {
    platform::HeadlessBackend hb;
    platform::Machine machine(hb);
    art::ArtState show;
    show.art_palette = art::kArtPalette;
    show.pattern_count = 1000;
    machine.Run([&](platform::Machine& m) {
      m.screen().SetMode();
      art::ResetPalette(m, show);
      phase(m, show);
    });
    benchmark::DoNotOptimize(machine.screen().frame().pixels());
  }
}
BENCHMARK(BM_ArtDrawingPhase)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ArtRound(benchmark::State& state) {
  for (auto _ : state) {
    platform::HeadlessBackend hb;
    hb.script().At(225).Extended(platform::scan::kF10);
    platform::Machine machine(hb);
    machine.Run(KzoArtMain);
    benchmark::DoNotOptimize(machine.screen().frame().pixels());
  }
}
BENCHMARK(BM_ArtRound)->Unit(benchmark::kMillisecond);

}  // namespace
