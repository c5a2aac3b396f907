// The rose-curve show headless: the rose drawn (three passes of 524 segments) and a whole
// show (the rose, 1000 palette rotations, about 55 minutes of virtual time, the rose again)
// up to F10.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "shows/flower.h"
#include "shows/flower_state.h"

namespace {

void BM_FlowerRose(benchmark::State& state) {
  for (auto _ : state) {
    platform::HeadlessBackend hb;
    platform::Machine machine(hb);
    flower::FlowerState show;
    machine.Run([&](platform::Machine& m) { flower::FlowerShow(m, show); });
    benchmark::DoNotOptimize(machine.screen().frame().pixels());
  }
}
BENCHMARK(BM_FlowerRose)->Unit(benchmark::kMillisecond);

void BM_FlowerCycle(benchmark::State& state) {
  for (auto _ : state) {
    platform::HeadlessBackend hb;
    hb.script().At(3300).Extended(platform::scan::kF10);
    platform::Machine machine(hb);
    machine.Run(KzoFlowrMain);
    benchmark::DoNotOptimize(machine.screen().frame().pixels());
  }
}
BENCHMARK(BM_FlowerCycle)->Unit(benchmark::kMillisecond);

}  // namespace
