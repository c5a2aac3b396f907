// The costs that bound how fast the pictures and text screens come up.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

// A flood fill of the whole screen, the largest one the pictures make.
void BM_FullScreenFill(benchmark::State& state) {
  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  m.screen().SetMode();
  int colour = 1;
  for (auto _ : state) {
    m.screen().Fill(320, 240, colour, 15);
    colour = colour == 1 ? 2 : 1;
  }
}
BENCHMARK(BM_FullScreenFill)->Unit(benchmark::kMicrosecond);

// Presenting a frame: overlays and palette applied to every pixel.
void BM_FrameToXrgb(benchmark::State& state) {
  platform::Frame frame;
  for (int i = 0; i < platform::Frame::kWidth * platform::Frame::kHeight; ++i)
    frame.pixels()[i] = static_cast<uint8_t>(i % 16);
  platform::Frame::Pointer pointer;
  pointer.visible = true;
  pointer.x = 300;
  pointer.y = 200;
  pointer.cursor_mask.fill(0x8000);
  frame.SetPointer(pointer);
  std::vector<uint32_t> out(static_cast<size_t>(platform::Frame::kWidth) *
                            platform::Frame::kHeight);
  for (auto _ : state) {
    frame.ToXrgb(out.data());
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_FrameToXrgb)->Unit(benchmark::kMicrosecond);

// Capturing the whole screen and stamping it back with exclusive-or, as the clock's hands do
// with their pieces of the face.
void BM_FullScreenCapture(benchmark::State& state) {
  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  m.screen().SetMode();
  for (auto _ : state) benchmark::DoNotOptimize(m.screen().GetImage(0, 0, 639, 479));
}
BENCHMARK(BM_FullScreenCapture)->Unit(benchmark::kMicrosecond);

void BM_FullScreenPutXor(benchmark::State& state) {
  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  m.screen().SetMode();
  m.screen().Ellipse(320, 240, 200, 14);
  const platform::Capture image = m.screen().GetImage(0, 0, 639, 479);
  for (auto _ : state) m.screen().PutXor(0, 0, image);
}
BENCHMARK(BM_FullScreenPutXor)->Unit(benchmark::kMicrosecond);

// A full screen of text, 2,400 characters, in items of range(0) characters: 80 (a row an
// item) or 1 (a step per character).
void BM_FullScreenOfText(benchmark::State& state) {
  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  m.screen().SetMode();
  const int length = static_cast<int>(state.range(0));
  const std::string item(static_cast<size_t>(length), 'W');
  for (auto _ : state) {
    m.text().Locate(1, 1);
    for (int i = 0; i < 2400 / length; ++i) m.text().Print(item);
  }
  state.SetItemsProcessed(state.iterations() * 2400);
}
BENCHMARK(BM_FullScreenOfText)->Arg(80)->Arg(1)->Unit(benchmark::kMicrosecond);

// Reading a screen of text back from its pixels, as program tests do in their conditions.
void BM_ReadScreen(benchmark::State& state) {
  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  m.screen().SetMode();
  for (int r = 1; r <= 30; r += 2) {
    m.text().Locate(r, 1);
    m.text().Print("  1 = ABCDEFGHIJKLMNOPQRSTUVWXYZ12      21 = ZYXWVUTSRQPONMLKJIHGFEDCBA98");
  }
  for (auto _ : state) {
    m.screen().frame().Touch();  // a changed frame: read it all again
    benchmark::DoNotOptimize(m.text().ReadScreen());
  }
}
BENCHMARK(BM_ReadScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
