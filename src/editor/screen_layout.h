#pragma once
// The fixed layout of the graphics screen: the drawing area on the left three quarters,
// the message area and the menu area in the panel on the right.

#include <array>
#include <cstdint>

#include "model/numbers.h"
#include "platform/raster.h"

namespace pondra {

struct ScreenLayout {
  std::int16_t maxX = 0;
  std::int16_t maxY = 0;
  std::int16_t drawColor = 0;  // colour 0 is the background and erases
  std::int16_t maxColor = 0;
  std::int16_t panelLeft = 0;   // x of the vertical divider
  std::int16_t panelSplit = 0;  // y of the divider between message and menu area
  std::int16_t areaRight = 0;   // largest x of the drawing area, in its own coordinates
  std::int16_t areaBottom = 0;  // largest y of the drawing area
  Extended pixelAspect = 1;     // width of a pixel over its height
  std::array<std::int16_t, 13> menuRowTop{};  // the menu title (row 0) and twelve entry rows
  Image crosshairHImage;
  Image crosshairVImage;
  Image highlightImage;
};

}  // namespace pondra
