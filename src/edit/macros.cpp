#include "edit/macros.h"

#include <optional>

#include "editor/editor.h"
#include "edit/list_operations.h"
#include "edit/picking.h"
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
  SavePicture(editor, true, false);
  UnpickAll(editor);
}

void LoadMacroCommand(Editor& editor) {
  PictureObject* const before = editor.objects.tail;
  LoadPicture(editor, true, false, false);
  SelectDrawingArea(editor);
  PictureObject* const loaded = before != nullptr ? before->next : editor.objects.head;
  for (PictureObject* object = loaded; object != nullptr; object = object->next) DrawPickMark(editor, *object);
  const std::optional<WorldPoint> moving =
      loaded != nullptr ? AskVector(editor, "Moving-vector,") : std::optional<WorldPoint>();
  for (PictureObject* object = loaded; object != nullptr; object = object->next) {
    object->picked = false;
    if (moving) MoveObject(*object, moving->x, moving->y);
  }
  Redraw(editor);
  ShowMessage(editor, "");
}

}  // namespace pondra
