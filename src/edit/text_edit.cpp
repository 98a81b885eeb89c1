#include "edit/text_edit.h"

#include "draw/text_parameters.h"
#include "edit/hit_test.h"
#include "edit/picking.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"

namespace pondra {
namespace {

bool Editable(const PictureObject& object) {
  return object.Is<Text>() || object.Is<Put>() || (object.Is<Box>() && !object.As<Box>().filled);
}

// Marks the object at the index and asks; on yes edits it. Afterwards the object shows
// unmarked.
bool OfferForEditing(Editor& editor, std::size_t index) {
  DrawPickMark(editor, editor.picture->objects[index], true);
  ShowMessage(editor, "Edit [y/n]?");
  SelectDrawingArea(editor);
  const bool edit = AskYesNo(editor, 'y', 'n');
  const ObjectKind kind = editor.picture->objects[index].kind();
  const bool box = kind == ObjectKind::Box;
  if (edit) {
    PictureObject& object = ChangeObject(editor, index);
    if (box) {
      // The old marker goes before the text it stood for changes.
      Raster& screen = editor.platform.Graphics();
      screen.SetColour(0);
      DrawBoxText(editor, object.As<Box>());
      screen.SetColour(editor.layout.drawColor);
    }
    bool cancelled = false;  // whatever the dialogue stored stays
    object.decimals = 0;     // edited: written as the editor writes numbers
    EditTextParameters(editor, object, cancelled);
  }
  const PictureObject& object = editor.picture->objects[index];
  if (object.kind() != kind) {
    Redraw(editor);  // a parameter become the object it draws: its marker goes
  } else if (box) {
    DrawObject(editor, object);
  } else {
    DrawPickMark(editor, object, false);
  }
  return edit;
}

}  // namespace

void TextEditCommand(Editor& editor) {
  const PointInput point = AskPoint(editor, "Pick Box/Text:");
  if (!point.cancelled) {
    editor.pickPoint = point.point;
    bool edited = false;
    for (std::size_t i = 0; i < editor.picture->objects.size(); ++i) {
      const PictureObject& object = editor.picture->objects[i];
      if (Editable(object) && HitTest(object, editor.pickPoint, PickTolerance(editor))) {
        edited = OfferForEditing(editor, i);
        if (edited) break;
      }
    }
    if (!edited) {
      ShowMessage(editor, "Not found, ENTER!");
      WaitForEnter(editor);
    }
  }
  ShowMessage(editor, "");
}

}  // namespace pondra
