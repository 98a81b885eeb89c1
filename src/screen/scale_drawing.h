#pragma once
// One scale along an edge of the drawing area: a tick for every picture unit, a long
// one every fifth, and every tenth labelled with its value divided by ten.
//
// Where units lie far closer together than pixels, the ticks are found pixel by pixel
// instead of unit by unit, and the labels crowded onto one pixel are drawn as the union
// of their characters, so that the scale appears at once at every zoom, however small,
// looking as it would after drawing every unit.

#include <functional>

#include "model/numbers.h"
#include "model/view_state.h"
#include "platform/raster.h"

namespace pondra {

struct ScaleAxis {
  Extended origin;  // the picture coordinate at the base pixel
  Extended scale;   // pixels per unit
  Extended base;    // the pixel position of the origin
  int direction;    // +1 when pixels grow with units, -1 when they shrink
  Extended limit;   // positions stay below it (direction +1) or above it (-1)
};

// Draws the tick of the pixel, long or short.
using TickDrawer = std::function<void(int pixel, bool longTick)>;
// The top-left corner of a label of the given length at the pixel.
using LabelCorner = std::function<ScreenPoint(int pixel, int length)>;

// Up to this many units the scale is drawn unit by unit, exactly as described above.
inline constexpr Extended kUnitByUnitLimit = 1 << 16;

void DrawScale(Raster& screen, const ScaleAxis& axis, const TickDrawer& tick, const LabelCorner& corner,
               Extended unitByUnitLimit = kUnitByUnitLimit);

}  // namespace pondra
