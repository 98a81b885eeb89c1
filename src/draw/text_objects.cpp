/*
 * Asks for a reference point and builds a Text, justified "cc", or a Put there. The shared text
 * dialogue then fills it in, and the object is drawn and recorded unless the dialogue cancelled.
 */
#include "draw/text_objects.h"

#include "draw/text_parameters.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"

namespace pondra {

void PlaceTextObject(Editor& editor, bool isText) {
  ShowMessage(editor, "Reference-point:");
  SelectDrawingArea(editor);
  const PointInput reference = GetPoint(editor);
  if (!reference.cancelled) {
    PictureObject object{.shape = isText ? Shape{Text{.at = reference.point, .justification = "cc"}}
                                         : Shape{Put{.at = reference.point}}};
    bool cancelled = false;
    EditTextParameters(editor, object, cancelled);
    if (!cancelled) {
      DrawObject(editor, object);
      // The object is drawn before AddObject takes it by move; a cancel leaves neither a drawing
      // nor an entry.
      AddObject(editor, std::move(object));
    }
  }
  ShowMessage(editor, "");
}

}  // namespace pondra
