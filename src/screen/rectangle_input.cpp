#include "screen/rectangle_input.h"

#include "editor/editor.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"

namespace pondra {

RectangleInput GetRect(Editor& editor) {
  RectangleInput rectangle;
  const PointInput first = AskPoint(editor, "Lower left corner:");
  rectangle.lowerLeft = first.pixel;
  rectangle.upperRight = first.pixel;
  rectangle.cancelled = first.cancelled;
  if (first.cancelled) return rectangle;

  ShowMessage(editor, "Upper right corner:");
  SelectDrawingArea(editor);
  Raster& screen = editor.platform.Graphics();
  screen.SetWriteMode(WriteMode::Xor);
  const ScreenPoint& low = rectangle.lowerLeft;
  ScreenPoint& high = rectangle.upperRight;
  const auto drawBand = [&] { screen.Rectangle(low.x, low.y, high.x, high.y); };
  // The band starts as the first corner's pixel. Every XOR rectangle shows each of its
  // pixels once, a single point too, so the first move must have it on the screen to
  // remove it; without it the corner pixel would be toggled off, and the caller's final
  // XOR removal would leave it behind.
  drawBand();
  rectangle.bandShown = true;
  Answer answer = Answer::None;
  while (answer == Answer::None) {
    PointerState& pointer = editor.pointer;
    const int polled = PollInput(editor, true);
    answer = AnswerOf(polled);
    switch (polled) {
      case kNothing:
        if (pointer.pointerX != pointer.crossX || pointer.pointerY != pointer.crossY) {
          pointer.crossX = pointer.pointerX;
          pointer.crossY = pointer.pointerY;
          drawBand();
          high.x = pointer.crossX > low.x ? pointer.crossX : low.x;
          high.y = pointer.crossY < low.y ? pointer.crossY : low.y;
          drawBand();
        }
        break;
      case 'P':
        ToggleSnap(editor);
        break;
      default:
        break;
    }
  }
  rectangle.cancelled = answer == Answer::Cancel;
  screen.SetWriteMode(WriteMode::Copy);
  return rectangle;
}

void EraseBand(Editor& editor, const RectangleInput& rectangle) {
  if (!rectangle.bandShown) return;
  Raster& screen = editor.platform.Graphics();
  screen.SetWriteMode(WriteMode::Xor);
  screen.Rectangle(rectangle.lowerLeft.x, rectangle.lowerLeft.y, rectangle.upperRight.x, rectangle.upperRight.y);
  screen.SetWriteMode(WriteMode::Copy);
}

}  // namespace pondra
