#include "draw/oval_drawing.h"

#include "draw/drag.h"
#include "editor/editor.h"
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
bool ChoosePart(Editor& editor, PictureObject& oval) {
  const int chosen = ShowMenu(editor, "WHICH TYPE OF OVAL", LabelsOf(kParts), kEntire);
  if (chosen == 0) return false;
  oval.part = kParts[chosen - 1].part;
  return true;
}

// The upper-right corner, dragged; width and height stay 0 on the wrong side of the
// lower-left corner.
bool DragSecondCorner(Editor& editor, PictureObject& oval, RubberShape& outline, ScreenPoint corner) {
  editor.cursor.rubberObject = &oval;
  return FollowPointer(editor, "Upper right corner:", [&] {
    ToggleCrosshair(editor);
    PointerState& pointer = editor.pointer;
    pointer.crossX = pointer.pointerX;
    pointer.crossY = pointer.pointerY;
    outline.Hide();
    oval.x2 = pointer.crossX > corner.x ? editor.cursor.cursorX - oval.cornerX : 0;
    oval.y2 = pointer.crossY < corner.y ? editor.cursor.cursorY - oval.cornerY : 0;
    outline.Show();
    ToggleCrosshair(editor);
  });
}

}  // namespace

std::span<const OvalPart> OvalParts() { return kParts; }

void DrawOval(Editor& editor, bool wholeOnly) {
  PictureObject oval;
  oval.kind = ObjectKind::Oval;
  if (!wholeOnly && !ChoosePart(editor, oval)) return;
  ShowMessage(editor, "Lower left corner:");
  SelectDrawingArea(editor);
  RubberShape outline(editor, RubberShape::Removal::Background, [&] { DrawObject(editor, oval); });
  const PointInput first = GetPoint(editor);
  oval.cornerX = oval.x = first.point.x;
  oval.cornerY = oval.y = first.point.y;
  if (!first.cancelled && DragSecondCorner(editor, oval, outline, first.pixel)) {
    outline.Show();  // an oval confirmed at once has not been drawn yet
    oval.x = oval.cornerX + oval.x2 / 2;
    oval.y = oval.cornerY + oval.y2 / 2;
    editor.picture.objects.push_back(std::move(oval));
  } else {
    outline.Hide();
  }
  ShowMessage(editor, "");
  editor.cursor.rubberObject = nullptr;
}

}  // namespace pondra
