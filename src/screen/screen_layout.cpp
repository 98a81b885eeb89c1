#include "screen/screen_layout.h"

namespace pondra {

ScreenLayout ComputeScreenLayout(int maxX, int maxY, int drawColor, int maxColor, int xAspect, int yAspect) {
  ScreenLayout layout;
  layout.maxX = SaturateInt16(maxX);
  layout.maxY = SaturateInt16(maxY);
  layout.drawColor = SaturateInt16(drawColor);
  layout.maxColor = SaturateInt16(maxColor);
  layout.panelLeft = SaturateInt16(NintInt16((maxX + 1) * 0.75L) + 1);
  layout.panelSplit = SaturateInt16(NintInt16((maxY + 1) * 0.4L) + 1);
  layout.areaRight = SaturateInt16(layout.panelLeft - 3);
  layout.areaBottom = SaturateInt16(maxY - 2);
  layout.pixelAspect = static_cast<Extended>(xAspect) / static_cast<Extended>(yAspect);
  const int rowStep = (layout.maxY - layout.panelSplit) / 13;
  for (std::size_t row = 1; row < layout.menuRowTop.size(); ++row) {
    layout.menuRowTop[row] = SaturateInt16(layout.menuRowTop[row - 1] + rowStep);
  }
  return layout;
}

void SelectDrawingViewport(Raster& screen, const ScreenLayout& layout) {
  screen.SetViewport(1, 1, layout.panelLeft - 2, layout.maxY - 1, true);
}

void SelectMessageViewport(Raster& screen, const ScreenLayout& layout) {
  screen.SetViewport(layout.panelLeft + 10, 10, layout.maxX - 1, layout.panelSplit - 2, true);
}

void SelectMenuViewport(Raster& screen, const ScreenLayout& layout) {
  screen.SetViewport(layout.panelLeft + 10, layout.panelSplit + 8, layout.maxX - 10, layout.maxY - 1, true);
}

PointerMap DrawingAreaPointerMap(const ScreenLayout& layout) {
  return PointerMap{.left = 1, .top = 1, .right = 1 + layout.areaRight, .bottom = 1 + layout.areaBottom};
}

PointerMap MenuPointerMap(const ScreenLayout& layout, int count) {
  const int top = layout.panelSplit + 8;
  PointerMap map{.left = layout.panelLeft + 10, .right = layout.maxX - 10, .firstRow = 1};
  map.rowHeight = layout.menuRowTop[1] - layout.menuRowTop[0];
  for (int row = 1; row <= count && row < static_cast<int>(layout.menuRowTop.size()); ++row) {
    map.rowTops.push_back(top + layout.menuRowTop[static_cast<std::size_t>(row)]);
  }
  map.top = map.rowTops.empty() ? 0 : map.rowTops.front();
  map.bottom = map.rowTops.empty() ? -1 : map.rowTops.back() + map.rowHeight - 1;
  return map;
}

}  // namespace pondra
