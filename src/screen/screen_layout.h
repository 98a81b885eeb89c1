#pragma once
// Working out the layout of a graphics screen, and its three regions as viewports.

#include "editor/screen_layout.h"
#include "platform/pointer_map.h"
#include "platform/raster.h"

namespace pondra {

ScreenLayout ComputeScreenLayout(int maxX, int maxY, int drawColor, int maxColor, int xAspect, int yAspect);

// The drawing area and the menu area, in screen pixels, edges included.
Viewport DrawingViewport(const ScreenLayout& layout);
Viewport MenuViewport(const ScreenLayout& layout);

// The three regions as clipping viewports.
void SelectDrawingViewport(Raster& screen, const ScreenLayout& layout);
void SelectMessageViewport(Raster& screen, const ScreenLayout& layout);
void SelectMenuViewport(Raster& screen, const ScreenLayout& layout);

// Where a desktop pointer finds the cells of the drawing area (its pixels) and of a menu
// of `count` entries (its rows from 1 on).
PointerMap DrawingAreaPointerMap(const ScreenLayout& layout);
PointerMap MenuPointerMap(const ScreenLayout& layout, int count);

}  // namespace pondra
