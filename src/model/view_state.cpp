#include "model/view_state.h"

namespace pondra {

ScreenPoint WorldToScreen(const ViewState& view, int areaBottom, Extended x, Extended y) {
  const long column = NintInt16((x - view.originX) * view.scaleX);
  const long row = NintInt16((y - view.originY) * view.scaleY);
  return ScreenPoint{SaturateInt16(column), SaturateInt16(areaBottom - row)};
}

PixelGrid FileGrid() {
  // The drawing area of 640x480 ends two rows above the screen's last; its pixels are
  // square.
  constexpr std::int16_t kAreaBottom = 480 - 1 - 2;
  return PixelGrid{ViewState{.scaleX = 3, .scaleY = 3}, kAreaBottom};
}

}  // namespace pondra
