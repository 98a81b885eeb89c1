#include "edit/macros.h"

#include "app/editor.h"
#include "edit/list_operations.h"
#include "edit/picking.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"

namespace pondra {
namespace {

// The moving vector of a loaded macro; false when either point was cancelled.
bool AskVector(Editor& editor, Extended& dx, Extended& dy) {
  ShowMessage(editor, "Moving-vector,");
  ShowMessage(editor, "First point:");
  SelectDrawingArea(editor);
  const PointInput first = GetPoint(editor);
  if (first.cancelled) return false;
  ShowMessage(editor, "Second point:");
  SelectDrawingArea(editor);
  const PointInput second = GetPoint(editor);
  if (second.cancelled) return false;
  dx = second.point.x - first.point.x;
  dy = second.point.y - first.point.y;
  return true;
}

}  // namespace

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
  Extended dx = 0, dy = 0;
  const bool moved = loaded != nullptr && AskVector(editor, dx, dy);
  for (PictureObject* object = loaded; object != nullptr; object = object->next) {
    object->picked = false;
    if (moved) MoveObject(*object, dx, dy);
  }
  Redraw(editor);
  ShowMessage(editor, "");
}

}  // namespace pondra
