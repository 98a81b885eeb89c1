#pragma once
// A rectangle in the drawing area, chosen by its lower-left corner and then dragged to its
// upper-right corner.

#include "model/view_state.h"

namespace pondra {

struct Editor;

struct RectangleInput {
  ScreenPoint lowerLeft;
  ScreenPoint upperRight;  // never left of or below the first corner
  bool cancelled = false;
  bool bandShown = false;  // the rectangle is on the screen for the caller to remove
};

// The rectangle between the returned corners stays on the screen (XOR-drawn, a single
// pixel when the pointer never left the first corner) for the caller to remove; nothing
// is left when the first corner was cancelled, and bandShown says which.
RectangleInput GetRect(Editor& editor);
// Removes the rectangle GetRect left on the screen, if it left one.
void EraseBand(Editor& editor, const RectangleInput& rectangle);

}  // namespace pondra
