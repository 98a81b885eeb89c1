/*
 * Checks CellUnder, which maps a screen pixel to a cell of a PointerMap. A map without rows counts
 * cells from its left and top; a pixel outside is clamped to the edge and marked not inside. A map
 * with rowTops gives a cell only for a pixel within its box, its row numbered from firstRow.
 */
#include "platform/pointer_map.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

// The drawing area's pixels clamp a pointer beyond them to their edge, as motion is
// clamped; a menu's rows take only a pointer over them.
TEST(PointerMapTest, TheCellUnderAScreenPixel) {
  const PointerMap pixels{.left = 1, .top = 1, .right = 479, .bottom = 478};
  // Rows start at 223 and 245, each 22 high, so the second runs to 266 and y 267 falls below.
  const PointerMap rows{.left = 491, .top = 223, .right = 629, .bottom = 266, .rowTops = {223, 245}, .firstRow = 1,
                        .rowHeight = 22};
  struct Case {
    const char* name;
    const PointerMap& map;
    int x;
    int y;
    std::optional<MousePoint> cell;
    bool inside;
  };
  // 700,-20 clamps to 479,1, which is cell 478,0. A default map has no cells, so any pixel gives
  // nothing.
  const Case cases[] = {
      {"a pixel of the area", pixels, 100, 100, MousePoint{99, 99}, true},
      {"its corner", pixels, 479, 478, MousePoint{478, 477}, true},
      {"left of it", pixels, 0, 5, MousePoint{0, 4}, false},
      {"beyond it, off the screen", pixels, 700, -20, MousePoint{478, 0}, false},
      {"the first row", rows, 500, 223, MousePoint{0, 1}, true},
      {"the second row's last pixel", rows, 629, 266, MousePoint{0, 2}, true},
      {"above the rows: the title", rows, 500, 210, std::nullopt, false},
      {"beside the rows", rows, 480, 230, std::nullopt, false},
      {"below the rows", rows, 500, 267, std::nullopt, false},
      {"no cells yet", PointerMap{}, 0, 0, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // inside tells a clamped pixel from one truly over the area; rows never report a clamped cell.
    const std::optional<CellUnderPointer> under = CellUnder(c.map, c.x, c.y);
    ASSERT_EQ(under.has_value(), c.cell.has_value());
    if (!under) continue;
    EXPECT_EQ(under->cell.x, c.cell->x);
    EXPECT_EQ(under->cell.y, c.cell->y);
    EXPECT_EQ(under->inside, c.inside);
  }
}

}  // namespace
}  // namespace pondra
