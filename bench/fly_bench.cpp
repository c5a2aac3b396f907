// The six-picture show headless: each picture drawn on its own, and a whole cycle of the
// show (about 70 s of virtual time, the tune's included) up to F10.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "shows/fly_pictures.h"
#include "shows/fly_show.h"

namespace {

using PictureRoutine = void (*)(platform::Machine&);
constexpr PictureRoutine kPictures[] = {fly::BunnyPicture,   fly::CreaturePicture,
                                        fly::BalloonPicture, fly::RingsAndStarsPicture,
                                        fly::SnowmanPicture, fly::FlagPicture};

void BM_FlyPicture(benchmark::State& state) {
  const PictureRoutine picture = kPictures[state.range(0) - 1];
  for (auto _ : state) {
    platform::HeadlessBackend hb;
    platform::Machine machine(hb);
    machine.Run(picture);
    benchmark::DoNotOptimize(machine.screen().frame().pixels());
  }
}
BENCHMARK(BM_FlyPicture)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_FlyCycle(benchmark::State& state) {
  for (auto _ : state) {
    platform::HeadlessBackend hb;
    hb.script().At(70).Extended(platform::scan::kF10);
    platform::Machine machine(hb);
    machine.Run(KzoFlyMain);
    benchmark::DoNotOptimize(machine.screen().frame().pixels());
  }
}
BENCHMARK(BM_FlyCycle)->Unit(benchmark::kMillisecond);

}  // namespace
