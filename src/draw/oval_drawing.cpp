#include "draw/oval_drawing.h"

#include "draw/drag.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"

namespace pondra {
namespace {

// Two blanks after "Left" line the quarters up with the "Right" ones.
constexpr OvalPart kParts[] = {
    {"Left Half", "l"},           {"Right Half", "r"},           {"Top Half", "t"},
    {"Bottom Half", "b"},         {"Left  Top Quarter", "lt"},   {"Right Top Quarter", "rt"},
    {"Left  Bottom Quarter", "lb"}, {"Right Bottom Quarter", "rb"}, {"Entire", ""},
};
constexpr int kEntire = static_cast<int>(std::size(kParts));

// The part chosen, or false when the menu was cancelled. The menu opens on "Entire".
bool ChoosePart(Editor& editor, Oval& oval) {
  const int chosen = ShowMenu(editor, "WHICH TYPE OF OVAL", LabelsOf(kParts), kEntire);
  if (chosen == 0) return false;
  oval.part = kParts[chosen - 1].part;
  return true;
}

// The upper-right corner, dragged; width and height stay 0 on the wrong side of the
// lower-left corner.
bool DragSecondCorner(Editor& editor, PictureObject& object, RubberShape& outline, ScreenPoint corner) {
  Oval& oval = object.As<Oval>();
  editor.cursor.rubberObject = &object;
  return FollowPointer(editor, "Upper right corner:", [&] {
    ToggleCrosshair(editor);
    PointerState& pointer = editor.pointer;
    pointer.crossX = pointer.pointerX;
    pointer.crossY = pointer.pointerY;
    outline.Hide();
    oval.size.width = pointer.crossX > corner.x ? editor.cursor.cursorX - oval.corner.x : 0;
    oval.size.height = pointer.crossY < corner.y ? editor.cursor.cursorY - oval.corner.y : 0;
    outline.Show();
    ToggleCrosshair(editor);
  });
}

}  // namespace

std::span<const OvalPart> OvalParts() { return kParts; }

void DrawOval(Editor& editor, bool wholeOnly) {
  PictureObject object{.shape = Oval{}};
  Oval& oval = object.As<Oval>();
  if (!wholeOnly && !ChoosePart(editor, oval)) return;
  ShowMessage(editor, "Lower left corner:");
  SelectDrawingArea(editor);
  RubberShape outline(editor, RubberShape::Removal::Background, [&] { DrawObject(editor, object); });
  const PointInput first = GetPoint(editor);
  oval.corner = oval.centre = first.point;
  if (!first.cancelled && DragSecondCorner(editor, object, outline, first.pixel)) {
    outline.Show();  // an oval confirmed at once has not been drawn yet
    oval.centre = {oval.corner.x + oval.size.width / 2, oval.corner.y + oval.size.height / 2};
    AddObject(editor, std::move(object));
  } else {
    outline.Hide();
  }
  ShowMessage(editor, "");
  editor.cursor.rubberObject = nullptr;
}

}  // namespace pondra
