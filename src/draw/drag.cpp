/*
 * Runs the pointer-following loop shared by the drawing commands and the rubber shape drawn along
 * it. NextDragEvent turns polled input into Moved, Confirmed or Cancelled. FollowPointer shows the
 * prompt and crosshair and calls its callback on each Moved. The callback is expected to move the
 * crosshair, for example with CrosshairToPointer. RubberShape remembers whether its shape is on
 * screen, so Show and Hide each paint at most once in a row.
 */
#include "draw/drag.h"

#include "editor/editor.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"

namespace pondra {

DragEvent NextDragEvent(Editor& editor) {
  for (;;) {
    const PointerState& pointer = editor.pointer;
    const int polled = PollInput(editor, true);
    switch (AnswerOf(polled)) {
      case Answer::Confirm: return DragEvent::Confirmed;
      case Answer::Cancel: return DragEvent::Cancelled;
      case Answer::None: break;
    }
    // Moved is returned only when nothing was polled and the pointer's pixel differs from the
    // crosshair's; unless the caller then moves the crosshair, every later poll returns Moved
    // again at once.
    if (polled == kNothing && (pointer.pointerX != pointer.crossX || pointer.pointerY != pointer.crossY)) {
      return DragEvent::Moved;
    }
    if (polled == 'P') ToggleSnap(editor);
  }
}

bool FollowPointer(Editor& editor, std::string_view prompt, const std::function<void()>& moved) {
  ShowMessage(editor, prompt);
  SelectDrawingArea(editor);
  ToggleCrosshair(editor);
  for (;;) {
    const DragEvent event = NextDragEvent(editor);
    if (event == DragEvent::Moved) {
      moved();
      continue;
    }
    // The crosshair shown before the loop is toggled off exactly once here, on confirm and cancel
    // alike, so it is gone when the caller resumes.
    ToggleCrosshair(editor);
    return event == DragEvent::Confirmed;
  }
}

void CrosshairToPointer(Editor& editor) {
  ToggleCrosshair(editor);
  editor.pointer.crossX = editor.pointer.pointerX;
  editor.pointer.crossY = editor.pointer.pointerY;
  ToggleCrosshair(editor);
}

RubberShape::RubberShape(Editor& editor, Removal removal, std::function<void()> draw)
    : editor_(editor), removal_(removal), draw_(std::move(draw)) {}

void RubberShape::Show() {
  if (shown_) return;
  Paint(editor_.layout.drawColor);
  shown_ = true;
}

void RubberShape::Hide() {
  if (!shown_) return;
  // In Xor mode, drawing the shape a second time in the drawing colour restores the pixels beneath
  // it; in Background mode it is overpainted in colour 0 instead.
  Paint(removal_ == Removal::Xor ? editor_.layout.drawColor : 0);
  shown_ = false;
}

void RubberShape::Paint(int colour) {
  Raster& screen = editor_.platform.Graphics();
  // The caller's write mode is restored afterwards and the colour reset to the drawing colour, so
  // Paint changes neither for the code around it.
  const WriteMode mode = screen.GetWriteMode();
  if (removal_ == Removal::Xor) screen.SetWriteMode(WriteMode::Xor);
  screen.SetColour(colour);
  draw_();
  screen.SetColour(editor_.layout.drawColor);
  screen.SetWriteMode(mode);
}

}  // namespace pondra
