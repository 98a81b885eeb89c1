#include "draw/bezier_drawing.h"

#include "draw/drag.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"
#include "screen/view.h"

namespace pondra {
namespace {

void Mark(Editor& editor, ScreenPoint pixel, int colour) {
  editor.platform.Graphics().PutPixel(pixel.x, pixel.y, colour);
}

// The curve's middle follows the pointer: the point at parameter 1/2 lies halfway
// between the middle of the end points and the control point, so the control pixel is
// twice the pointer less that middle.
bool DragControlPoint(Editor& editor, Bezier& curve, RubberShape& outline, ScreenPoint middle) {
  PointerState& pointer = editor.pointer;
  pointer.crossX = middle.x;
  pointer.crossY = middle.y;
  curve.control = {editor.cursor.cursorX, editor.cursor.cursorY};  // still the second point: a straight curve
  curve.pointCount = BezierPointCount(curve);
  return FollowPointer(editor, "Third point:", [&] {
    ToggleCrosshair(editor);
    outline.Hide();
    pointer.crossX = pointer.pointerX;
    pointer.crossY = pointer.pointerY;
    ToggleCrosshair(editor);
    curve.control = ScreenToWorld(editor, 2 * pointer.crossX - middle.x, 2 * pointer.crossY - middle.y);
    curve.pointCount = BezierPointCount(curve);
    outline.Show();
  });
}

// One curve from the first point; false when it was cancelled, which erases what it
// drew. The pixel of its second point is left in start for the next curve of a chain.
bool DrawCurve(Editor& editor, PictureObject& object, ScreenPoint& start) {
  const int drawColour = editor.layout.drawColor;
  Bezier& curve = object.As<Bezier>();
  Mark(editor, start, drawColour);
  const PointInput second = AskPoint(editor, "Second point:");
  curve.end = second.point;
  editor.cursor.rubberObject = &object;
  if (second.cancelled) {
    Mark(editor, start, 0);
    return false;
  }
  const ScreenPoint end = second.pixel;
  Mark(editor, end, drawColour);
  // Halfway between the end points, rounding toward zero as integer division does.
  const ScreenPoint middle{static_cast<std::int16_t>((start.x + end.x) / 2),
                          static_cast<std::int16_t>((start.y + end.y) / 2)};
  RubberShape outline(editor, RubberShape::Removal::Background, [&] { DrawObject(editor, object); });
  if (!DragControlPoint(editor, curve, outline, middle)) {
    Mark(editor, start, 0);
    Mark(editor, end, 0);
    outline.Hide();
    return false;
  }
  outline.Show();  // a curve confirmed at once has not been drawn yet
  start = end;
  return true;
}

}  // namespace

void DrawBezier(Editor& editor, bool isVector) {
  Raster& screen = editor.platform.Graphics();
  PictureObject curve{.shape = Bezier{.arrow = isVector}};
  const PointInput first = AskPoint(editor, "First point:");
  if (!first.cancelled) {
    curve.As<Bezier>().start = first.point;
    screen.SetWriteMode(WriteMode::Xor);
    ScreenPoint start = first.pixel;
    while (DrawCurve(editor, curve, start)) {
      AddObject(editor, curve);
      if (isVector) break;
      editor.cursor.rubberObject = nullptr;
      curve = PictureObject{.shape = Bezier{.start = curve.As<Bezier>().end}};  // the next curve of the chain
      ShowMessage(editor, "");
    }
  }
  screen.SetColour(editor.layout.drawColor);
  screen.SetWriteMode(WriteMode::Copy);
  ShowMessage(editor, "");
  editor.cursor.rubberObject = nullptr;
}

}  // namespace pondra
