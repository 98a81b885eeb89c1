#include "edit/macros.h"

#include <optional>

#include "edit/list_operations.h"
#include "edit/picking.h"
#include "editor/editor.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/renderer.h"
#include "screen/vector_input.h"

namespace pondra {

void SaveMacroCommand(Editor& editor) {
  PickMenu(editor, "SAVE MACRO");
  if (editor.pickedCount == 0) return;
  SaveCommand(editor, FileKind::Macro);
  UnpickAll(editor);
}

void LoadMacroCommand(Editor& editor) {
  ObjectList& objects = editor.picture.objects;
  const std::size_t before = objects.size();
  LoadCommand(editor, FileKind::Macro);
  SelectDrawingArea(editor);
  const auto loaded = objects.begin() + static_cast<std::ptrdiff_t>(before);
  for (auto object = loaded; object != objects.end(); ++object) DrawPickMark(editor, *object);
  const std::optional<WorldPoint> moving =
      loaded != objects.end() ? AskVector(editor, "Moving-vector,") : std::optional<WorldPoint>();
  for (auto object = loaded; object != objects.end(); ++object) {
    object->picked = false;
    if (moving) MoveObject(*object, *moving);
  }
  Redraw(editor);
  ShowMessage(editor, "");
}

}  // namespace pondra
