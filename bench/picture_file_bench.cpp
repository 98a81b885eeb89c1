// Writing and reading picture files of many mixed objects, in emTeX and plain LaTeX mode.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>

#include "latex/picture_reader.h"
#include "latex/picture_writer.h"

namespace pondra {
namespace {

// Objects of every kind, coordinates with two decimals so that they survive the file.
// As the start-up view would show the picture.
const WriteRequest kRequest{};

// Builds `count` objects by cycling through the eight shapes by i % 8, so 10 000 objects give 1
// 250 of each kind. The fixed seed gives the writing and the reading benchmark the same picture on
// every run.
void FillPicture(ObjectList& objects, int count) {
  std::mt19937 random(11);
  // 0..15000 hundredths divided by 100 give 0.00..150.00; for example 12345 becomes 123.45.
  std::uniform_int_distribution<int> hundredths(0, 15000);
  const auto coordinate = [&] { return hundredths(random) / 100.0L; };
  for (int i = 0; i < count; ++i) {
    const Point at{coordinate(), coordinate()};
    // A tenth of a coordinate, 0..15, serves as a line's end, a Bezier control point and, below,
    // the size of boxes and ovals.
    const Point second{coordinate() / 10, coordinate() / 10};
    const Point third{coordinate(), coordinate()};
    // Radii run from 1 to 16.
    const Extended radius = 1 + coordinate() / 10;
    const Size size{second.x, second.y};
    const Shape shapes[] = {
        Text{.at = at, .text = "label", .justification = "cc"},
        Box{.corner = at, .size = size, .justification = "cc"},
        Line{.start = at, .end = second, .anySlope = true},
        Line{.start = at, .end = second, .arrow = true, .anySlope = true},
        Circle{.centre = at, .radius = radius},
        Oval{.centre = at, .size = size, .corner = {at.x - size.width / 2, at.y - size.height / 2}},
        Bezier{.start = at, .control = second, .end = third, .pointCount = 40},
        Put{.at = at, .text = "label"},
    };
    // The whole array is built for every object, but only the i % 8 entry is kept.
    objects.push_back(PictureObject{.shape = shapes[i % 8]});
  }
}

// Items are objects times iterations, and bytes are the file text's length times iterations.
// ru_maxrss is the process's peak so far, in kilobytes on Linux, so a later benchmark reports at
// least the peak of any earlier one.
void Report(benchmark::State& state, std::size_t bytes) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

OutputMode Mode(bool emTex) { return emTex ? OutputMode::EmTex : OutputMode::Latex; }

void WritePicture(benchmark::State& state) {
  Picture picture;
  FillPicture(picture.objects, static_cast<int>(state.range(0)));
  picture.document.Mode = Mode(state.range(1) != 0);
  const Settings settings;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The last text's size is the one reported; each round writes the same picture.
    const std::string text = PictureFileText(picture, settings, kRequest);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  Report(state, bytes);
}

void ReadPicture(benchmark::State& state) {
  Picture picture;
  FillPicture(picture.objects, static_cast<int>(state.range(0)));
  picture.document.Mode = Mode(state.range(1) != 0);
  const Settings settings;
  // The text is made once, outside the loop, so only the reading is timed.
  const std::string text = PictureFileText(picture, settings, kRequest);
  for (auto _ : state) {
    // Each round reads into a fresh copy of the settings, so no read starts from settings an
    // earlier one left.
    Settings loaded = settings;
    Picture back;
    const auto error = ReadPictureText(text, ReadRequest{}, loaded, back, nullptr);
    if (error) state.SkipWithError("the picture did not read back");
    benchmark::DoNotOptimize(back.objects.size());
  }
  Report(state, text.size());
}

// Arguments: the number of objects, and 1 for emTeX mode or 0 for plain LaTeX.
BENCHMARK(WritePicture)->Args({10000, 1})->Args({10000, 0})->Args({100000, 1})->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPicture)->Args({10000, 1})->Args({10000, 0})->Args({100000, 1})->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pondra
