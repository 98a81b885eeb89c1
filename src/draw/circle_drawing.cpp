#include "draw/circle_drawing.h"

#include "draw/drag.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"

namespace pondra {
namespace {

// The largest disc LaTeX draws, in picture units.
constexpr Extended kMaxDiscRadius = 2.6L;

}  // namespace

void DrawCircle(Editor& editor, bool filled) {
  Raster& screen = editor.platform.Graphics();
  PictureObject object{.shape = Circle{.filled = filled}};
  Circle& circle = object.As<Circle>();
  const PointInput centre = AskPoint(editor, "Center-point:");
  const ScreenPoint middle = centre.pixel;
  circle.centre = centre.point;
  // While the radius is dragged a disc shows as its outline; the platform stretches the
  // vertical radius by the pixel aspect.
  RubberShape outline(editor, RubberShape::Removal::Background, [&] {
    screen.Circle(middle.x, middle.y, NintInt16(circle.radius * editor.view.scaleX));
  });
  bool confirmed = false;
  if (!centre.cancelled) {
    editor.cursor.rubberObject = &object;
    confirmed = FollowPointer(editor, "Radius:", [&] {
      ToggleCrosshair(editor);
      editor.pointer.crossX = editor.pointer.pointerX;
      editor.pointer.crossY = editor.pointer.pointerY;
      outline.Hide();
      circle.radius = Distance(circle.centre.x - editor.cursor.cursorX, circle.centre.y - editor.cursor.cursorY);
      if (filled && circle.radius > kMaxDiscRadius) circle.radius = kMaxDiscRadius;
      outline.Show();
      ToggleCrosshair(editor);
    });
  }
  if (confirmed) {
    outline.Show();  // a circle confirmed at once has not been drawn yet
    if (filled) {
      screen.FillEllipse(middle.x, middle.y, NintInt16(circle.radius * editor.view.scaleX),
                         NintInt16(circle.radius * editor.view.scaleY));
    }
    AddObject(editor, std::move(object));
  } else {
    outline.Hide();
  }
  ShowMessage(editor, "");
  editor.cursor.rubberObject = nullptr;
}

}  // namespace pondra
