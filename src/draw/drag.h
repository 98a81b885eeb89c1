#pragma once
// Following the pointer while a shape is dragged: the events of a drawing loop, and the
// rubber shape that is drawn, removed and drawn again as the pointer moves.

#include <functional>
#include <string_view>

namespace pondra {

struct Editor;

enum class DragEvent {
  Moved,      // the pointer left the crosshair's pixel
  Confirmed,  // Enter or the left button
  Cancelled,  // Esc or the right button
};

// Polls until one of the events happens; P switches snapping on the way, and every other
// key or event is ignored.
DragEvent NextDragEvent(Editor& editor);

// Shows the prompt and the crosshair, and calls moved each time the pointer moves (it
// moves the crosshair itself, in the order its shape needs), until the point is
// confirmed (true) or cancelled (false); the crosshair is gone then.
bool FollowPointer(Editor& editor, std::string_view prompt, const std::function<void()>& moved);

// Moves the crosshair to the pointer: hidden at the old pixel, shown at the new one.
void CrosshairToPointer(Editor& editor);

// A shape that follows the pointer. Drawn in XOR mode it is removed by drawing it again;
// otherwise it is drawn in the drawing colour and removed by drawing it in colour 0.
// Either way it is removed only when it is on the screen: removing a shape that was never
// drawn would toggle its pixels on, or blot out what lies beneath.
class RubberShape {
 public:
  enum class Removal { Xor, Background };

  // draw draws the shape as it is now, in the colour and write mode set for it.
  RubberShape(Editor& editor, Removal removal, std::function<void()> draw);

  void Show();
  void Hide();

 private:
  void Paint(int colour);

  Editor& editor_;
  Removal removal_;
  std::function<void()> draw_;
  bool shown_ = false;
};

}  // namespace pondra
