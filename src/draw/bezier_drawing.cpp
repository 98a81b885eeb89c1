#include "draw/bezier_drawing.h"

#include "draw/drag.h"
#include "editor/editor.h"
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
bool DragControlPoint(Editor& editor, PictureObject& curve, RubberShape& outline, ScreenPoint middle) {
  PointerState& pointer = editor.pointer;
  pointer.crossX = middle.x;
  pointer.crossY = middle.y;
  curve.x2 = editor.cursor.cursorX;  // still the second point: a straight curve
  curve.y2 = editor.cursor.cursorY;
  curve.pointCount = BezierPointCount(curve);
  return FollowPointer(editor, "Third point:", [&] {
    ToggleCrosshair(editor);
    outline.Hide();
    pointer.crossX = pointer.pointerX;
    pointer.crossY = pointer.pointerY;
    ToggleCrosshair(editor);
    const WorldPoint control = ScreenToWorld(editor, 2 * pointer.crossX - middle.x, 2 * pointer.crossY - middle.y);
    curve.x2 = control.x;
    curve.y2 = control.y;
    curve.pointCount = BezierPointCount(curve);
    outline.Show();
  });
}

// One curve from the first point; false when it was cancelled, which erases what it
// drew. The pixel of its second point is left in start for the next curve of a chain.
bool DrawCurve(Editor& editor, PictureObject& curve, ScreenPoint& start, bool isVector) {
  const int drawColour = editor.layout.drawColor;
  curve.kind = isVector ? ObjectKind::BezierVector : ObjectKind::Bezier;
  Mark(editor, start, drawColour);
  const PointInput second = AskPoint(editor, "Second point:");
  curve.x3 = second.point.x;
  curve.y3 = second.point.y;
  editor.cursor.rubberObject = &curve;
  if (second.cancelled) {
    Mark(editor, start, 0);
    return false;
  }
  const ScreenPoint end = second.pixel;
  Mark(editor, end, drawColour);
  // Halfway between the end points, rounding toward zero as integer division does.
  const ScreenPoint middle{static_cast<std::int16_t>((start.x + end.x) / 2),
                          static_cast<std::int16_t>((start.y + end.y) / 2)};
  RubberShape outline(editor, RubberShape::Removal::Background, [&] { DrawObject(editor, curve); });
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
  PictureObject curve;
  const PointInput first = AskPoint(editor, "First point:");
  if (!first.cancelled) {
    curve.x = first.point.x;
    curve.y = first.point.y;
    screen.SetWriteMode(WriteMode::Xor);
    ScreenPoint start = first.pixel;
    while (DrawCurve(editor, curve, start, isVector)) {
      editor.picture.objects.push_back(curve);
      if (isVector) break;
      editor.cursor.rubberObject = nullptr;
      curve = PictureObject{.x = curve.x3, .y = curve.y3};  // the next curve of the chain
      ShowMessage(editor, "");
    }
  }
  screen.SetColour(editor.layout.drawColor);
  screen.SetWriteMode(WriteMode::Copy);
  ShowMessage(editor, "");
  editor.cursor.rubberObject = nullptr;
}

}  // namespace pondra
