/*
 * Maps a screen pixel to the editor's pointer cell, treating the map either as a grid of pixels or
 * as a column of menu rows.
 */
#include "platform/pointer_map.h"

#include <algorithm>

namespace pondra {

std::optional<CellUnderPointer> CellUnder(const PointerMap& map, int x, int y) {
  // The default right -1 and bottom -1 make this true until the editor sets ranges.
  if (map.right < map.left || map.bottom < map.top) return std::nullopt;
  const bool inside = x >= map.left && x <= map.right && y >= map.top && y <= map.bottom;
  if (map.rowTops.empty()) {
    // Pixel cells clamp to the edge: with left 10, x 5 gives cell x 0 and inside false.
    const MousePoint cell{std::clamp(x, map.left, map.right) - map.left, std::clamp(y, map.top, map.bottom) - map.top};
    return CellUnderPointer{cell, inside};
  }
  if (!inside) return std::nullopt;
  for (std::size_t row = 0; row < map.rowTops.size(); ++row) {
    const int top = map.rowTops[row];
    if (y >= top && y < top + map.rowHeight) {
      return CellUnderPointer{MousePoint{0, map.firstRow + static_cast<int>(row)}, true};
    }
  }
  // The pixel lies inside the ranges but in no row's band.
  return std::nullopt;
}

}  // namespace pondra
