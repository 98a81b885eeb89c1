/*
 * Works out where the screen's regions lie from its size, once, in ComputeScreenLayout. The
 * viewport and pointer-map functions then read that layout, so they agree on every edge. The
 * drawing area lies left of the panel. The panel's upper part is the message area and its lower
 * part the menu.
 */
#include "screen/screen_layout.h"

namespace pondra {

ScreenLayout ComputeScreenLayout(int maxX, int maxY, int drawColor, int maxColor, int xAspect, int yAspect) {
  ScreenLayout layout;
  layout.maxX = SaturateInt16(maxX);
  layout.maxY = SaturateInt16(maxY);
  layout.drawColor = SaturateInt16(drawColor);
  layout.maxColor = SaturateInt16(maxColor);
  // Example: with maxX 639, panelLeft is nint(640 * 0.75) + 1 = 481, and the drawing area then
  // ends at areaRight 478.
  layout.panelLeft = SaturateInt16(NintInt16((maxX + 1) * 0.75L) + 1);
  layout.panelSplit = SaturateInt16(NintInt16((maxY + 1) * 0.4L) + 1);
  layout.areaRight = SaturateInt16(layout.panelLeft - 3);
  layout.areaBottom = SaturateInt16(maxY - 2);
  layout.pixelAspect = static_cast<Extended>(xAspect) / static_cast<Extended>(yAspect);
  // The menu's row tops are spaced by a thirteenth of the panel below the split. For example, with
  // maxY 479 and panelSplit 193, the step is 22.
  const int rowStep = (layout.maxY - layout.panelSplit) / 13;
  for (std::size_t row = 1; row < layout.menuRowTop.size(); ++row) {
    layout.menuRowTop[row] = SaturateInt16(layout.menuRowTop[row - 1] + rowStep);
  }
  return layout;
}

Viewport DrawingViewport(const ScreenLayout& layout) {
  return Viewport{.x1 = 1, .y1 = 1, .x2 = layout.panelLeft - 2, .y2 = layout.maxY - 1};
}

Viewport MenuViewport(const ScreenLayout& layout) {
  return Viewport{
      .x1 = layout.panelLeft + 10, .y1 = layout.panelSplit + 8, .x2 = layout.maxX - 10, .y2 = layout.maxY - 1};
}

namespace {

void Select(Raster& screen, const Viewport& area) { screen.SetViewport(area.x1, area.y1, area.x2, area.y2, true); }

}  // namespace

void SelectDrawingViewport(Raster& screen, const ScreenLayout& layout) { Select(screen, DrawingViewport(layout)); }

void SelectMessageViewport(Raster& screen, const ScreenLayout& layout) {
  Select(screen, Viewport{.x1 = layout.panelLeft + 10, .y1 = 10, .x2 = layout.maxX - 1, .y2 = layout.panelSplit - 2});
}

void SelectMenuViewport(Raster& screen, const ScreenLayout& layout) { Select(screen, MenuViewport(layout)); }

PointerMap DrawingAreaPointerMap(const ScreenLayout& layout) {
  const Viewport area = DrawingViewport(layout);
  return PointerMap{.left = area.x1, .top = area.y1, .right = area.x2, .bottom = area.y2};
}

PointerMap MenuPointerMap(const ScreenLayout& layout, int count) {
  const Viewport area = MenuViewport(layout);
  const int top = area.y1;
  PointerMap map{.left = area.x1, .right = area.x2, .firstRow = 1};
  map.rowHeight = layout.menuRowTop[1] - layout.menuRowTop[0];
  // Rows past either count or the table are left out. Numbering starts at 1, to match firstRow.
  for (int row = 1; row <= count && row < static_cast<int>(layout.menuRowTop.size()); ++row) {
    map.rowTops.push_back(top + layout.menuRowTop[static_cast<std::size_t>(row)]);
  }
  // With no rows, top 0 and bottom -1 give an empty band that no pointer position falls into.
  map.top = map.rowTops.empty() ? 0 : map.rowTops.front();
  map.bottom = map.rowTops.empty() ? -1 : map.rowTops.back() + map.rowHeight - 1;
  return map;
}

}  // namespace pondra
