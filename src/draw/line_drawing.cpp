#include "draw/line_drawing.h"

#include <cmath>

#include "draw/drag.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "model/latex_line.h"
#include "model/latex_slopes.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"

namespace pondra {
namespace {

constexpr int kHeadMarkRadius = 3;

// A segment from the point, of the kind and slope the settings give a new one.
Line NewSegment(const Editor& editor, bool isVector, Point start) {
  return Line{.start = start, .arrow = isVector, .anySlope = editor.settings.AnyLines};
}

// Where the band of a LaTeX segment ends: the cursor's column (or row, for slopes
// steeper than 45 degrees) on the slope nearest to the cursor's direction.
ScreenPoint LatexEnd(Editor& editor, Line& segment, ScreenPoint start) {
  const Extended dx = editor.cursor.cursorX - segment.start.x;
  const Extended dy = editor.cursor.cursorY - segment.start.y;
  const LatexSlope slope = NearestLatexSlope(dx, dy, segment.arrow);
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
void ConfirmEnd(const Editor& editor, Line& segment) {
  const Point cursor{editor.cursor.cursorX, editor.cursor.cursorY};
  if (!segment.anySlope) {
    EndOnSlope(segment, cursor);
    return;
  }
  segment.end = cursor;
  segment.length = LatexLength(segment);
}

// One open segment from start; false when the chain was cancelled. The band drawn last
// stays on the screen as the segment.
bool DrawSegment(Editor& editor, Line& segment, ScreenPoint start, ScreenPoint& end) {
  Raster& screen = editor.platform.Graphics();
  RubberShape band(editor, RubberShape::Removal::Xor, [&] { screen.Line(start.x, start.y, end.x, end.y); });
  screen.SetWriteMode(WriteMode::Xor);
  const bool confirmed = FollowPointer(editor, "Second point:", [&] {
    CrosshairToPointer(editor);
    const ScreenPoint moved = segment.anySlope ? ScreenPoint{editor.pointer.crossX, editor.pointer.crossY}
                                               : LatexEnd(editor, segment, start);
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
  if (segment.arrow) screen.Circle(end.x, end.y, kHeadMarkRadius);
  return true;
}

}  // namespace

void DrawLineChain(Editor& editor, bool isVector) {
  const PointInput first = AskPoint(editor, "First point:");
  if (!first.cancelled) {
    Line segment = NewSegment(editor, isVector, first.point);
    ScreenPoint start = first.pixel;
    ScreenPoint end = start;
    while (DrawSegment(editor, segment, start, end)) {
      AddObject(editor, PictureObject{.shape = segment});
      segment = NewSegment(editor, isVector, segment.end);
      start = end;
      ShowMessage(editor, "");
    }
  }
  editor.platform.Graphics().SetWriteMode(WriteMode::Copy);
  ShowMessage(editor, "");
}

}  // namespace pondra
