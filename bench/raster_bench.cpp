// The framebuffer's heavy operations at the editor's usual 640x480.

#include <benchmark/benchmark.h>

#include <random>

#include "platform/raster.h"

namespace pondra {
namespace {

// The 640x480 screen every raster benchmark draws on.
Raster Vga() { return Raster(640, 480, 15, 10000, 10000); }

void FullScreenClear(benchmark::State& state) {
  Raster screen = Vga();
  for (auto _ : state) {
    screen.ClearViewport();
    // Keeps the cleared pixels in use so the clear is not dropped as unused work.
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(FullScreenClear);

void RandomLines(benchmark::State& state) {
  Raster screen = Vga();
  std::mt19937 random(42);
  std::uniform_int_distribution<int> x(0, 639);
  std::uniform_int_distribution<int> y(0, 479);
  // 10 000 lines of four ends each.
  std::vector<int> ends(4 * 10000);
  // Even positions get an x in 0..639 and odd ones a y in 0..479, so each group of four is x1, y1,
  // x2, y2 on the screen. They are drawn before the loop, so only the drawing is timed.
  for (int& end : ends) end = (&end - ends.data()) % 2 == 0 ? x(random) : y(random);
  for (auto _ : state) {
    for (std::size_t i = 0; i < ends.size(); i += 4) screen.Line(ends[i], ends[i + 1], ends[i + 2], ends[i + 3]);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(RandomLines)->Unit(benchmark::kMillisecond);

void Texts(benchmark::State& state) {
  Raster screen = Vga();
  screen.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  for (auto _ : state) {
    // Positions stay on the screen: x runs 20..619 and y 5..474.
    for (int i = 0; i < 1000; ++i) screen.OutText(i % 600 + 20, i % 470 + 5, "Label 123");
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(Texts)->Unit(benchmark::kMillisecond);

void FullScreenGetAndPutImage(benchmark::State& state) {
  Raster screen = Vga();
  // A diagonal line, so the copied image is not blank.
  screen.Line(0, 0, 639, 479);
  for (auto _ : state) {
    const Image image = screen.GetImage(0, 0, 639, 479);
    screen.PutImage(0, 0, image, PutOperation::Xor);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
}
BENCHMARK(FullScreenGetAndPutImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pondra
