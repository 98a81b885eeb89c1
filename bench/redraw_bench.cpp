// Repainting the drawing area from pictures of many mixed objects at 640x480.

#include <benchmark/benchmark.h>

#include <random>

#include "app/start_up.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "platform/headless/headless_platform.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

// Objects of every drawn kind spread over the visible window (0..159 units), or moved
// `offset` units to the right of it and `grown` times as large.
void FillPicture(ObjectList& objects, int count, Extended offset = 0, double grown = 1) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(5, 150);
  std::uniform_real_distribution<double> size(grown, 20 * grown);
  for (int i = 0; i < count; ++i) {
    const int kind = i % 8;
    const bool sized = kind == 1 || kind == 5;  // a box or an oval
    const Point at{coordinate(random), coordinate(random)};
    const Extended secondX = sized ? size(random) : coordinate(random);
    const Extended secondY = sized ? size(random) : coordinate(random);
    const Point second{secondX, secondY};
    const Point third{coordinate(random), coordinate(random)};
    const Extended radius = size(random);
    const Size extent{second.x, second.y};
    const Shape shapes[] = {
        Text{.at = at, .justification = "cc"},
        Box{.corner = at, .size = extent, .text = "box", .justification = "cc"},
        Line{.start = at, .end = second},
        Line{.start = at, .end = second, .arrow = true},
        Circle{.centre = at, .radius = radius},
        Oval{.centre = at, .size = extent, .corner = {at.x - extent.width / 2, at.y - extent.height / 2}},
        Bezier{.start = at, .control = second, .end = third, .pointCount = 40},
        Put{.at = at},
    };
    PictureObject object{.shape = shapes[kind]};
    MoveObject(object, {offset, 0});
    objects.push_back(std::move(object));
  }
}

// The drawing as the editor's picture.
void PlaceFilledPicture(Editor& editor, int count, Extended offset = 0, double grown = 1) {
  Picture picture;
  FillPicture(picture.objects, count, offset, grown);
  ReplacePicture(editor, std::move(picture));
}

void RedrawPicture(benchmark::State& state) {
  SilentMachine machine;
  HeadlessPlatform& platform = machine.Headless();
  Editor editor(platform, {}, "/nonexistent/pondra");
  StartUp(editor);
  PlaceFilledPicture(editor, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Redraw(editor);
    benchmark::DoNotOptimize(platform.Graphics().Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RedrawPicture)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same over the typeset layer: a page of the picture at this view, its ink where a
// third of the area's pixels are, put under the schematic.
void RedrawPictureOverLayer(benchmark::State& state) {
  SilentMachine machine;
  HeadlessPlatform& platform = machine.Headless();
  Editor editor(platform, {}, "/nonexistent/pondra");
  StartUp(editor);
  PlaceFilledPicture(editor, static_cast<int>(state.range(0)));
  TypesetLayer& layer = editor.layer;
  layer.on = true;
  layer.pageKey = LayerKey{.revision = editor.history.revision,
                           .window = DrawingAreaWindow(editor),
                           .width = editor.layout.areaRight + 1,
                           .height = editor.layout.areaBottom + 1};
  layer.shown.width = layer.pageKey.width;
  layer.shown.height = layer.pageKey.height;
  layer.shown.pixels.resize(static_cast<std::size_t>(layer.shown.width * layer.shown.height));
  for (std::size_t i = 0; i < layer.shown.pixels.size(); ++i) layer.shown.pixels[i] = i % 3 == 0 ? 7 : 0;
  for (auto _ : state) {
    Redraw(editor);
    benchmark::DoNotOptimize(platform.Graphics().Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RedrawPictureOverLayer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The picture beside the window, its circles and ovals up to 1 000 units across, as the
// copies of a Copy run out of a window zoomed in: nothing is visible, and what cannot be
// seen should cost next to nothing, however large it is.
void RedrawPictureOutOfView(benchmark::State& state) {
  SilentMachine machine;
  HeadlessPlatform& platform = machine.Headless();
  Editor editor(platform, {}, "/nonexistent/pondra");
  StartUp(editor);
  PlaceFilledPicture(editor, static_cast<int>(state.range(0)), 10000, 50);
  for (auto _ : state) {
    Redraw(editor);
    benchmark::DoNotOptimize(platform.Graphics().Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RedrawPictureOutOfView)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pondra
