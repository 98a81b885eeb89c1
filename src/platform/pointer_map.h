#pragma once
// A desktop pointer, one the window does not capture, puts the editor's pointer on the
// cell under it. What a cell is depends on what the editor shows: a pixel of the drawing
// area, or a row of a menu; the editor says which whenever it sets the pointer's ranges.

#include <optional>
#include <vector>

#include "platform/mouse_driver.h"

namespace pondra {

struct PointerMap {
  // The screen pixels the cells cover, edges included; nothing before the editor says.
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  // Empty: a cell is a pixel, counted from (left, top). Else the top pixel of each row
  // cell from `firstRow` on, every row `rowHeight` pixels high, in column 0.
  std::vector<int> rowTops{};
  int firstRow = 0;
  int rowHeight = 0;
};

struct CellUnderPointer {
  MousePoint cell;
  bool inside = false;  // the pixel lies on the cells, not beyond their edge
};

// The cell under the screen pixel. Beyond the pixels' edge, the nearest cell, which the
// ranges clamp to as motion is; beyond the rows, none.
std::optional<CellUnderPointer> CellUnder(const PointerMap& map, int x, int y);

}  // namespace pondra
