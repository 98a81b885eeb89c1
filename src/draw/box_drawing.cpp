#include "draw/box_drawing.h"

#include <optional>

#include "draw/drag.h"
#include "draw/text_parameters.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"
#include "screen/vector_input.h"

namespace pondra {
namespace {

constexpr int kDashPromptGap = 6;

// The second corner, dragged. The band never turns inside out: dragged left of or below
// the corner it collapses onto it, while the box takes the cursor as it is.
bool DragSecondCorner(Editor& editor, Box& box, RubberShape& band, ScreenPoint corner, int& width,
                      int& height) {
  const bool confirmed = FollowPointer(editor, "Upper right corner:", [&] {
    ToggleCrosshair(editor);
    band.Hide();
    editor.pointer.crossX = editor.pointer.pointerX;
    editor.pointer.crossY = editor.pointer.pointerY;
    width = std::max(editor.pointer.crossX - corner.x, 0);
    height = std::max(corner.y - editor.pointer.crossY, 0);
    ToggleCrosshair(editor);
    band.Show();
  });
  if (confirmed) {
    box.size = {editor.cursor.cursorX - box.corner.x, editor.cursor.cursorY - box.corner.y};
  }
  return confirmed;
}

// The dash length: the distance between two points.
bool AskDashLength(Editor& editor, Box& box) {
  AdvanceMessageRow(editor, kDashPromptGap);
  const std::optional<WorldPoint> between = AskVector(editor, "Dash-length,");
  if (!between) return false;
  box.dashLength = Distance(between->x, between->y);
  return true;
}

}  // namespace

void DrawBox(Editor& editor, bool dashed, bool filled) {
  Raster& screen = editor.platform.Graphics();
  PictureObject object{.shape = Box{.justification = "cc", .dashed = dashed, .filled = filled}};
  Box& box = object.As<Box>();
  ShowMessage(editor, "Lower left corner:");
  SelectDrawingArea(editor);
  ScreenPoint corner;
  int width = 0;
  int height = 0;
  // The last band stays on the screen as the box's outline, dashed for a dash box.
  RubberShape band(editor, RubberShape::Removal::Xor, [&] {
    if (dashed) screen.SetLineStyle(LineStyle::Dashed, 0, 1);
    screen.Rectangle(corner.x, corner.y, corner.x + width, corner.y - height);
    if (dashed) screen.SetLineStyle(LineStyle::Solid, 0, 1);
  });

  const PointInput first = GetPoint(editor);
  corner = first.pixel;
  box.corner = first.point;
  bool done = !first.cancelled && DragSecondCorner(editor, box, band, corner, width, height);
  if (done && dashed) done = AskDashLength(editor, box);
  if (done && !filled) {
    bool cancelled = false;
    EditTextParameters(editor, object, cancelled);
    done = !cancelled;
    if (done) DrawBoxText(editor, box);
  }
  if (done) {
    band.Show();  // a box confirmed where it started has not been drawn yet
    if (filled) screen.Bar(corner.x, corner.y, corner.x + width, corner.y - height);
    AddObject(editor, std::move(object));
  } else {
    band.Hide();
  }
  screen.SetWriteMode(WriteMode::Copy);
  ShowMessage(editor, "");
}

}  // namespace pondra
