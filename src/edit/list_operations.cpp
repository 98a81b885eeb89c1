#include "edit/list_operations.h"

#include "editor/editor.h"
#include "history/picture_history.h"

namespace pondra {

void ShiftPicked(Editor& editor, Point by) {
  for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) {
    if (editor.picture.Picked(i)) MoveObject(ChangeObject(editor, i), by);
  }
}

void CopyPicked(Editor& editor, Point by, int count) {
  // Only the objects there at the start are visited, not the copies appended on the way.
  const std::size_t sources = editor.picture->objects.size();
  for (std::size_t i = 0; i < sources; ++i) {
    if (!editor.picture.Picked(i)) continue;
    PictureObject copy = editor.picture->objects[i];
    for (int k = 0; k < count; ++k) {
      MoveObject(copy, by);
      AddObject(editor, copy, true);
    }
    SetPicked(editor, i, false);
  }
}

}  // namespace pondra
