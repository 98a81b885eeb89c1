#pragma once
// Moving and scaling the window of the picture that the drawing area shows, and the
// conversions between picture units (y upwards) and drawing-area pixels (y downwards).

#include "editor/view_state.h"

namespace pondra {

struct Editor;

enum class PanDirection { Up, Down, Left, Right };

// What turns picture units into pixels of the drawing area: the view, and the area's
// lowest row, where the view's originY lies.
struct PixelGrid {
  ViewState view;
  std::int16_t areaBottom = 0;
};

// The grid the editor draws on now.
PixelGrid CurrentGrid(const Editor& editor);
// The view a start-up at the zoom factor shows on the 640x480 screen: the grid of a run
// that has no screen, such as the batch command.
PixelGrid StartUpGrid(Extended zoomFactor);

// Pixels are rounded to the nearest, halves to even, and saturate at the 16-bit range.
ScreenPoint WorldToScreen(const ViewState& view, int areaBottom, Extended x, Extended y);
ScreenPoint WorldToScreen(const Editor& editor, Extended x, Extended y);
inline ScreenPoint WorldToScreen(const PixelGrid& grid, Extended x, Extended y) {
  return WorldToScreen(grid.view, grid.areaBottom, x, y);
}
WorldPoint ScreenToWorld(const Editor& editor, int px, int py);

// Whether the view can be scaled by the factor: it is positive and finite, and so is the
// scale it gives.
bool UsableZoom(Extended factor);
// A zoom factor the view cannot divide by (zero, negative, not finite, or too large to
// scale) is replaced by 1.0, in the settings too.
void InitView(Editor& editor);
void SetZoom(Editor& editor, Extended factor);
void ApplyLoadedOptions(Editor& editor);
void UpdateViewLimits(Editor& editor);
// Moves the window by a quarter of the drawing area.
void PanView(Editor& editor, PanDirection direction);
// Clears the drawing area and draws a tick for every picture unit along its top and
// right edges, longer every fifth and labelled every tenth unit.
void DrawScales(Editor& editor);
// The ticks and labels alone, over what the drawing area's viewport shows.
void DrawScaleTicks(Editor& editor);

}  // namespace pondra
