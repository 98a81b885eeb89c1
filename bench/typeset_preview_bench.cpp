// The typeset preview of the mixed drawing in pict2e mode, step by step: writing the
// picture and its document, typesetting them, rendering the page and drawing it over the
// drawing area, and the whole of it as F5 does it; beside them pdflatex alone on the
// same files, started the same way. Real time, as the user waits for it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "app/start_up.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "options/output_mode.h"
#include "platform/headless/headless_platform.h"
#include "preview/typeset_layer.h"
#include "preview/typeset_preview.h"
#include "screen/view.h"
#include "support/mixed_drawing.h"
#include "typesetting/preview_typesetting.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

// An editor at the start-up view on the 640x480 screen, holding the mixed drawing.
class PreviewBench {
 public:
  explicit PreviewBench(int objects) : editor_(machine_.Headless(), {}, "/nonexistent/pondra") {
    StartUp(editor_);
    Picture picture = *editor_.picture;
    picture.document.Mode = OutputMode::Pict2e;
    testing::AppendMixedDrawing(picture.objects, objects, 1);
    ReplacePicture(editor_, std::move(picture));
  }
  Editor& editor() { return editor_; }
  PreviewSource Source() {
    return MakePreviewSource(*editor_.picture, editor_.settings, WriteRequest{},
                             DrawingAreaWindow(editor_));
  }
  int Width() const { return editor_.layout.areaRight + 1; }
  int Height() const { return editor_.layout.areaBottom + 1; }

 private:
  SilentMachine machine_;
  Editor editor_;
};

TypesetOutcome Typeset(const PreviewSource& source, PreviewTypesetting& typesetting) {
  if (!typesetting.Start(source, fs::current_path().string())) return {.error = "not started"};
  for (;;) {
    if (std::optional<TypesetOutcome> outcome = typesetting.Outcome()) return *outcome;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void Check(benchmark::State& state, const TypesetOutcome& outcome) {
  if (!outcome.error.empty()) state.SkipWithError(outcome.error.c_str());
}

void PreviewWriting(benchmark::State& state) {
  PreviewBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(bench.Source());
}

void PreviewTypesetting_(benchmark::State& state) {
  PreviewBench bench(static_cast<int>(state.range(0)));
  const PreviewSource source = bench.Source();
  for (auto _ : state) {
    PreviewTypesetting typesetting;
    Check(state, Typeset(source, typesetting));
  }
}

// The engine on the files the preview writes, in their folder, without the editor.
void PdflatexAlone(benchmark::State& state) {
  PreviewBench bench(static_cast<int>(state.range(0)));
  PreviewTypesetting typesetting;
  const TypesetOutcome made = Typeset(bench.Source(), typesetting);
  Check(state, made);
  const std::string folder = fs::path(made.pdf).parent_path().string();
  for (auto _ : state) {
    ChildProcess engine;
    const Result started = engine.Start({.arguments = {"pdflatex", "-interaction=nonstopmode", "preview.tex"},
                                         .folder = folder,
                                         .outputFile = folder + "/alone.out"});
    if (!started) state.SkipWithError("pdflatex not started");
    while (!engine.Ended()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void PreviewRendering(benchmark::State& state) {
  PreviewBench bench(static_cast<int>(state.range(0)));
  PreviewTypesetting typesetting;
  const TypesetOutcome made = Typeset(bench.Source(), typesetting);
  Check(state, made);
  for (auto _ : state) {
    GreyImage page;
    if (!RenderFirstPage(made.pdf, bench.Width(), bench.Height(), page)) state.SkipWithError("not rendered");
    benchmark::DoNotOptimize(page.pixels.data());
  }
}

void PreviewDrawing(benchmark::State& state) {
  PreviewBench bench(static_cast<int>(state.range(0)));
  PreviewTypesetting typesetting;
  const TypesetOutcome made = Typeset(bench.Source(), typesetting);
  Check(state, made);
  GreyImage page;
  if (!RenderFirstPage(made.pdf, bench.Width(), bench.Height(), page)) state.SkipWithError("not rendered");
  for (auto _ : state) ShowPreviewPage(bench.editor(), page);
}

// Everything F5 does before it waits for the key that ends the preview.
void PreviewWhole(benchmark::State& state) {
  PreviewBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    PreviewTypesetting typesetting;
    const TypesetOutcome made = Typeset(bench.Source(), typesetting);
    Check(state, made);
    GreyImage page;
    if (!RenderFirstPage(made.pdf, bench.Width(), bench.Height(), page)) state.SkipWithError("not rendered");
    ShowPreviewPage(bench.editor(), page);
  }
}

// The typeset layer after a change (a text added, or the last one taken back, in turn):
// from the change to its page under the schematic, in the menu's turns of the real
// editor; and the longest turn while the page is made, within which a key or a click is
// answered.
void LayerAfterAChange(benchmark::State& state) {
  PreviewBench bench(static_cast<int>(state.range(0)));
  Editor& editor = bench.editor();
  editor.layer.on = true;
  const auto turn = [&editor] {
    AdvanceTypesetLayer(editor);
    RefreshTypesetLayer(editor);
  };
  turn();
  while (TypesetLayerBusy(editor)) turn();
  double longestTurn = 0;
  bool add = true;
  for (auto _ : state) {
    if (add) {
      const StepScope step(editor, "Text");
      AddObject(editor, PictureObject{.shape = Text{.at = {20, 20}, .text = "new"}});
    } else {
      UndoStep(editor);
    }
    add = !add;
    do {
      const auto start = std::chrono::steady_clock::now();
      turn();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      longestTurn = std::max(longestTurn, took.count());
      if (TypesetLayerBusy(editor)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (TypesetLayerBusy(editor) || editor.layer.dimmed);
    if (!editor.layer.note.empty()) state.SkipWithError(editor.layer.note.c_str());
  }
  state.counters["longest_turn_ms"] = 1000 * longestTurn;
}

// The engine's runs vary by a hundred milliseconds from one to the next on a shared
// machine: the median of several measurements tells more than their mean.
void Counts(benchmark::internal::Benchmark* bench) { bench->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond); }
void EngineRuns(benchmark::internal::Benchmark* bench) {
  Counts(bench);
  bench->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

BENCHMARK(PreviewWriting)->Apply(Counts);
BENCHMARK(PreviewTypesetting_)->Name("PreviewTypesetting")->Apply(EngineRuns);
BENCHMARK(PdflatexAlone)->Apply(EngineRuns);
BENCHMARK(PreviewRendering)->Apply(Counts)->UseRealTime();
BENCHMARK(PreviewDrawing)->Apply(Counts);
BENCHMARK(PreviewWhole)->Apply(EngineRuns);
BENCHMARK(LayerAfterAChange)->Apply(EngineRuns);

}  // namespace
}  // namespace pondra
