#pragma once
// The window of the picture that the drawing area shows, and the two kinds of point the
// editor converts between: drawing-area pixels (y downwards) and picture units (y upwards).

#include <cstdint>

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

struct WorldPoint {
  Extended x = 0;
  Extended y = 0;
};

}  // namespace pondra
