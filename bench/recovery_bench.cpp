// The pause of the editor while it writes its recovery file, for pictures of the mixed
// drawing: the file of the picture's name and the picture itself, each written beside
// and renamed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "history/picture_history.h"
#include "recovery/recovery.h"
#include "support/editor_fixture.h"
#include "support/mixed_drawing.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

void RecoveryWrite(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("pondra-recovery-bench-" + std::to_string(getpid()));
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  Picture drawing;
  testing::AppendMixedDrawing(drawing.objects, static_cast<int>(state.range(0)), 20261213u);
  testing::PlacePicture(editor, std::move(drawing));
  editor.pictureFileName = "/home/ann/drawing.pic";
  editor.recoveryFolder = folder.string();
  StartRecovery(editor);
  if (!editor.recovery.lock) state.SkipWithError("no recovery folder");
  for (auto _ : state) {
    state.PauseTiming();
    // A change half a minute ago, not yet in the file.
    MarkUnsaved(editor);
    editor.recovery.changedAt = stage.platform->Milliseconds();
    stage.platform->SetMilliseconds(stage.platform->Milliseconds() + kRecoveryDelayMilliseconds);
    state.ResumeTiming();
    KeepRecovery(editor);
  }
  if (!editor.recovery.written) state.SkipWithError("the recovery file was not written");
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(folder / (editor.recovery.name + ".pic")));
  EndRecovery(editor);
  fs::remove_all(folder);
}
BENCHMARK(RecoveryWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pondra
