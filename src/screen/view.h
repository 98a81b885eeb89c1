#pragma once
// The window of the picture that the drawing area shows, and the conversions between
// picture units (y upwards) and drawing-area pixels (y downwards).

#include <cstdint>

#include "model/numbers.h"

namespace pondra {

struct Editor;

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

enum class PanDirection { Up, Down, Left, Right };

// Pixels are rounded to the nearest, halves to even, and saturate at the 16-bit range.
ScreenPoint WorldToScreen(const Editor& editor, Extended x, Extended y);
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

}  // namespace pondra
