#pragma once
// The pointer shared by the mouse and the cursor keys, the mouse driver in pointer
// cells (eight mouse units each), the crosshair, and the set-up of the drawing area.

#include <cstdint>

#include "platform/mouse_driver.h"

namespace pondra {

struct Editor;

struct PointerState {
  std::int16_t pointerX = 0;  // pixels of the drawing area, or menu column and row
  std::int16_t pointerY = 0;
  std::int16_t rangeMinX = 0;  // the ranges last set; they bound the keyboard movement
  std::int16_t rangeMinY = 0;
  std::int16_t rangeMaxX = 0;
  std::int16_t rangeMaxY = 0;
  bool mousePresent = false;
  std::int16_t crossX = 0;  // the crosshair pixel in the drawing area
  std::int16_t crossY = 0;
};

// Each corresponds to one service of the mouse driver. Without a mouse the driver is not
// called, but the pointer and the ranges are still recorded.
void MouseReset(Editor& editor);
void MouseGetPosition(Editor& editor);
void MouseSetPosition(Editor& editor, int cx, int cy);
// Releases of the button since the last call for it; the pointer goes to the last one.
int MouseReleases(Editor& editor, MouseButton button);
void MouseSetRanges(Editor& editor, int minX, int minY, int maxX, int maxY);
// h mickeys move one cell horizontally, v mickeys vertically.
void MouseSetSpeed(Editor& editor, int h, int v);

// Resets the mouse; without one, warns on the text screen and pauses a second.
void MouseInit(Editor& editor);
// The drawing area as viewport, and the pointer back on the crosshair for drawing.
void SelectDrawingArea(Editor& editor);
// XOR-draws the crosshair at (crossX, crossY); a second call removes it.
void ToggleCrosshair(Editor& editor);

}  // namespace pondra
