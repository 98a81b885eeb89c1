#include "draw/line_drawing.h"

#include <cmath>

#include "draw/drag.h"
#include "editor/editor.h"
#include "model/latex_line.h"
#include "model/latex_slopes.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"

namespace pondra {
namespace {

constexpr int kHeadMarkRadius = 3;

// A segment from (x, y), of the kind and slope the settings give a new one.
PictureObject NewSegment(const Editor& editor, bool isVector, Extended x, Extended y) {
  PictureObject segment;
  segment.kind = isVector ? ObjectKind::Vector : ObjectKind::Line;
  segment.anySlope = editor.settings.AnyLines;
  segment.x = x;
  segment.y = y;
  return segment;
}

// Where the band of a LaTeX segment ends: the cursor's column (or row, for slopes
// steeper than 45 degrees) on the slope nearest to the cursor's direction.
ScreenPoint LatexEnd(Editor& editor, PictureObject& segment, ScreenPoint start, bool isVector) {
  const Extended dx = editor.cursor.cursorX - segment.x;
  const Extended dy = editor.cursor.cursorY - segment.y;
  const LatexSlope slope = NearestLatexSlope(dx, dy, isVector);
  segment.slopeX = slope.x;
  segment.slopeY = slope.y;
  const PointerState& pointer = editor.pointer;
  if (std::abs(slope.x) >= std::abs(slope.y)) {
    const Extended rise = dx * slope.y / slope.x * editor.view.scaleY;
    return {pointer.crossX, SaturateInt16(start.y - static_cast<long>(NintInt16(rise)))};
  }
  const Extended run = dy * slope.x / slope.y * editor.view.scaleX;
  return {SaturateInt16(start.x + static_cast<long>(NintInt16(run))), pointer.crossY};
}

// The end point as confirmed: the cursor, or for a LaTeX segment the point on its slope
// in the cursor's column (row), so that LaTeX draws exactly this segment.
void ConfirmEnd(const Editor& editor, PictureObject& segment) {
  if (!segment.anySlope) {
    EndOnSlope(segment, editor.cursor.cursorX, editor.cursor.cursorY);
    return;
  }
  segment.x2 = editor.cursor.cursorX;
  segment.y2 = editor.cursor.cursorY;
  segment.length = LatexLength(segment);
}

// One open segment from start; false when the chain was cancelled. The band drawn last
// stays on the screen as the segment.
bool DrawSegment(Editor& editor, PictureObject& segment, ScreenPoint start, ScreenPoint& end, bool isVector) {
  Raster& screen = editor.platform.Graphics();
  RubberShape band(editor, RubberShape::Removal::Xor, [&] { screen.Line(start.x, start.y, end.x, end.y); });
  screen.SetWriteMode(WriteMode::Xor);
  const bool confirmed = FollowPointer(editor, "Second point:", [&] {
    CrosshairToPointer(editor);
    const ScreenPoint moved = segment.anySlope ? ScreenPoint{editor.pointer.crossX, editor.pointer.crossY}
                                               : LatexEnd(editor, segment, start, isVector);
    if (segment.anySlope || !(moved == end)) {
      band.Hide();
      end = moved;
      band.Show();
    }
  });
  if (!confirmed) {
    band.Hide();
    return false;
  }
  band.Show();  // a segment confirmed where it started has not been drawn yet
  ConfirmEnd(editor, segment);
  if (isVector) screen.Circle(end.x, end.y, kHeadMarkRadius);
  return true;
}

}  // namespace

void DrawLineChain(Editor& editor, bool isVector) {
  const PointInput first = AskPoint(editor, "First point:");
  if (!first.cancelled) {
    PictureObject segment = NewSegment(editor, isVector, first.point.x, first.point.y);
    ScreenPoint start = first.pixel;
    ScreenPoint end = start;
    while (DrawSegment(editor, segment, start, end, isVector)) {
      editor.picture.objects.push_back(segment);
      segment = NewSegment(editor, isVector, segment.x2, segment.y2);
      start = end;
      ShowMessage(editor, "");
    }
  }
  editor.platform.Graphics().SetWriteMode(WriteMode::Copy);
  ShowMessage(editor, "");
}

}  // namespace pondra
