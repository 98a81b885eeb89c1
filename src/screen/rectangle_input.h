#pragma once
// A rectangle in the drawing area, chosen by its lower-left corner and then dragged to its
// upper-right corner.

#include "screen/view.h"

namespace pondra {

struct Editor;

struct RectangleInput {
  ScreenPoint lowerLeft;
  ScreenPoint upperRight;  // never left of or below the first corner
  bool cancelled = false;
};

// The last rubber-band rectangle stays on the screen (XOR-drawn) for the caller to remove.
RectangleInput GetRect(Editor& editor);

}  // namespace pondra
