#pragma once
// The pointer shared by the mouse and the cursor keys, the mouse driver in pointer
// cells (eight mouse units each), the crosshair, and the set-up of the drawing area.

#include "platform/mouse_driver.h"

namespace pondra {

struct Editor;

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
