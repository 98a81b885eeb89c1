#include "draw/text_objects.h"

#include "draw/text_parameters.h"
#include "editor/editor.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"

namespace pondra {

void PlaceTextObject(Editor& editor, bool isText) {
  PictureObject object;
  ShowMessage(editor, "Reference-point:");
  SelectDrawingArea(editor);
  object.kind = isText ? ObjectKind::Text : ObjectKind::Put;
  object.justification = "cc";
  const PointInput reference = GetPoint(editor);
  if (!reference.cancelled) {
    object.x = reference.point.x;
    object.y = reference.point.y;
    bool cancelled = false;
    EditTextParameters(editor, object, cancelled);
    if (!cancelled) {
      DrawObject(editor, object);
      editor.picture.objects.push_back(std::move(object));
    }
  }
  ShowMessage(editor, "");
}

}  // namespace pondra
