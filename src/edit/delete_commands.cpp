#include "edit/delete_commands.h"

#include "edit/picking.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "screen/message_line.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {

void DeleteCommand(Editor& editor) {
  PickMenu(editor, "DELETE");
  if (editor.pickedCount == 0) return;
  ShowMessage(editor, "Delete picked");
  ShowMessage(editor, "objects [y/n]?");
  if (AskYesNo(editor, 'y', 'n')) {
    RemovePicked(editor);
    Redraw(editor);
  } else {
    UnpickAll(editor);
  }
  ShowMessage(editor, "");
}

void DeleteAllCommand(Editor& editor) {
  if (editor.picture->objects.empty()) return;
  ShowMessage(editor, "Delete all [y/n]?");
  if (AskYesNo(editor, 'y', 'n')) {
    // The objects and what their file held around them go; what the picture draws
    // besides them stays.
    ReplacePicture(editor, Picture{.document = editor.picture->document});
    DrawScales(editor);
  }
  ShowMessage(editor, "");
}

}  // namespace pondra
