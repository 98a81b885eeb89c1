/*
 * Macro saving and loading, built on the picking menu and the picture file commands. Saving writes
 * the picked objects as a macro file and then unpicks them. Loading appends the file's objects and
 * marks them. It then moves them by an asked vector and unpicks them.
 */
#include "edit/macros.h"

#include <optional>

#include "edit/picking.h"
#include "editor/editor.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "history/picture_history.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/renderer.h"
#include "screen/vector_input.h"

namespace pondra {

void SaveMacroCommand(Editor& editor) {
  PickMenu(editor, "SAVE MACRO");
  // A zero count means no pick was made in the menu, so no file is written.
  if (editor.pickedCount == 0) return;
  SaveCommand(editor, FileKind::Macro);
  UnpickAll(editor);
}

void LoadMacroCommand(Editor& editor) {
  // The loaded objects are those at indices from before up to after; if the count did not change,
  // no vector is asked for.
  const std::size_t before = editor.picture->objects.size();
  LoadCommand(editor, FileKind::Macro);
  SelectDrawingArea(editor);
  const std::size_t after = editor.picture->objects.size();
  for (std::size_t i = before; i < after; ++i) DrawPickMark(editor, editor.picture->objects[i], editor.picture.Picked(i));
  const std::optional<WorldPoint> moving = after > before ? AskVector(editor, "Moving-vector,") : std::nullopt;
  for (std::size_t i = before; i < after; ++i) {
    SetPicked(editor, i, false);
    if (moving) MoveObject(ChangeObject(editor, i), *moving);
  }
  Redraw(editor);
  ShowMessage(editor, "");
}

}  // namespace pondra
