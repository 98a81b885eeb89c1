// One step of the undo history in a picture of the mixed drawing: the time to record
// the step of a command (Move of one object, Delete all, Load), the time to take it back,
// and the memory the history holds after the step. The command's own work (moving the
// object, reading the file) is not counted.

#include <benchmark/benchmark.h>

#include <chrono>

#include "edit/list_operations.h"
#include "history/picture_history.h"
#include "support/editor_fixture.h"
#include "support/mixed_drawing.h"

namespace pondra {
namespace {

using Clock = std::chrono::steady_clock;

enum class Command { Move, DeleteAll, Load };

void RecordStep(Editor& editor, Command command, Picture& loaded) {
  switch (command) {
    case Command::Move: {
      const std::size_t middle = editor.picture->objects.size() / 2;
      SetPicked(editor, middle, true);
      MoveObject(ChangeObject(editor, middle), {5, 5});
      SetPicked(editor, middle, false);
      break;
    }
    case Command::DeleteAll:
      ReplacePicture(editor, Picture{});
      break;
    case Command::Load:
      ReplacePicture(editor, std::move(loaded),
                     LoadContext{editor.settings, editor.view, editor.pictureFileName, editor.optionsFileName});
      break;
  }
}

void UndoHistoryStep(benchmark::State& state, Command command) {
  testing::EditorStage stage;
  Editor& editor = *stage.editor;
  const auto count = static_cast<int>(state.range(0));
  Picture drawing;
  testing::AppendMixedDrawing(drawing.objects, count, 20261213u);
  testing::PlacePicture(editor, std::move(drawing));
  MarkSaved(editor);
  Picture next;
  testing::AppendMixedDrawing(next.objects, count, 1u);
  double recording = 0;
  double undoing = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Outside the measured time: what Load read, and a history without the last step,
    // whose redo would otherwise be dropped (and its picture freed) by the next one.
    Picture loaded = command == Command::Load ? next : Picture{};
    editor.history = History{.objectCount = editor.picture->objects.size()};
    const Clock::time_point start = Clock::now();
    BeginStep(editor, "Step");
    RecordStep(editor, command, loaded);
    EndStep(editor);
    const Clock::time_point recorded = Clock::now();
    bytes = editor.history.bytes;
    if (!UndoStep(editor)) state.SkipWithError("no step to undo");
    const Clock::time_point undone = Clock::now();
    recording += std::chrono::duration<double>(recorded - start).count();
    undoing += std::chrono::duration<double>(undone - recorded).count();
    state.SetIterationTime(std::chrono::duration<double>(undone - start).count());
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["record_us"] = 1e6 * recording / iterations;
  state.counters["undo_us"] = 1e6 * undoing / iterations;
  state.counters["history_bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(UndoHistoryStep, move, Command::Move)->Arg(1000)->Arg(100000)->UseManualTime();
BENCHMARK_CAPTURE(UndoHistoryStep, delete_all, Command::DeleteAll)->Arg(1000)->Arg(100000)->UseManualTime();
BENCHMARK_CAPTURE(UndoHistoryStep, load, Command::Load)->Arg(1000)->Arg(100000)->Iterations(50)->UseManualTime();

}  // namespace
}  // namespace pondra
