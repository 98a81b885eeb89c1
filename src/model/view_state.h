#pragma once
// The window of the picture that the drawing area shows, the two kinds of point the
// editor converts between: drawing-area pixels (y downwards) and picture units (y
// upwards), and the grid that turns the one into the other.

#include <cstdint>

#include "model/geometry.h"
#include "model/numbers.h"

namespace pondra {

struct ViewState {
  Extended scaleX = 3;  // pixels per picture unit, ZoomFactor · 3
  Extended scaleY = 3;  // scaleX · pixelAspect
  Extended originX = 0;  // picture x at pixel column 0
  Extended originY = 0;  // picture y at pixel row areaBottom
  Extended limitX = 0;   // picture x at pixel column areaRight
  Extended limitY = 0;   // picture y at pixel row 0
};

struct ScreenPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

using WorldPoint = Point;

// What turns picture units into pixels of the drawing area: the view, and the area's
// lowest row, where the view's originY lies.
struct PixelGrid {
  ViewState view;
  std::int16_t areaBottom = 0;
};

// Pixels are rounded to the nearest, halves to even, and saturate at the 16-bit range.
ScreenPoint WorldToScreen(const ViewState& view, int areaBottom, Extended x, Extended y);
inline ScreenPoint WorldToScreen(const PixelGrid& grid, Extended x, Extended y) {
  return WorldToScreen(grid.view, grid.areaBottom, x, y);
}
inline ScreenPoint WorldToScreen(const PixelGrid& grid, Point point) { return WorldToScreen(grid, point.x, point.y); }

// The grid a picture file is written on, where the file depends on pixels (the
// direction of a Bezier vector's head): the 640x480 screen of a start without a -g
// argument, at zoom 1, so that a file says the same whatever screen and view wrote it.
PixelGrid FileGrid();

}  // namespace pondra
