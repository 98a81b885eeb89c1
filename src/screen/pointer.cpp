/*
 * Keeps editor.pointer, the pointer position and its ranges in pointer cells, in step with the
 * mouse driver, converting by kUnitsPerCell in each direction. Driver calls are skipped when
 * MouseReset found no mouse, but the recorded state still changes. SelectDrawingArea combines
 * these calls: it confines the pointer to the drawing area and puts it on the crosshair.
 * ToggleCrosshair XOR-draws the crosshair's two lines.
 */
#include "screen/pointer.h"

#include "editor/editor.h"
#include "screen/screen_layout.h"

namespace pondra {
namespace {

constexpr int kUnits = MouseDriver::kUnitsPerCell;

// Mouse units of a pointer cell: the mouse position div 8.
std::int16_t Cell(int units) { return SaturateInt16(units / kUnits); }

}  // namespace

void MouseReset(Editor& editor) {
  editor.pointer.mousePresent = editor.platform.MouseReset();
  // There is no driver position to read, so the pointer starts at cell (1, 1).
  editor.pointer.pointerX = 1;
  editor.pointer.pointerY = 1;
}

void MouseGetPosition(Editor& editor) {
  if (!editor.pointer.mousePresent) return;
  const MousePoint position = editor.platform.MouseGetPosition();
  // Integer division maps every unit inside a cell to that cell.
  editor.pointer.pointerX = Cell(position.x);
  editor.pointer.pointerY = Cell(position.y);
}

void MouseSetPosition(Editor& editor, int cx, int cy) {
  editor.pointer.pointerX = SaturateInt16(cx);
  editor.pointer.pointerY = SaturateInt16(cy);
  // The driver gets the cell's first unit, so MouseGetPosition reads the same cell back. The
  // recorded value is saturated, but the driver gets the product of the value as passed.
  if (editor.pointer.mousePresent) editor.platform.MouseSetPosition(cx * kUnits, cy * kUnits);
}

int MouseReleases(Editor& editor, MouseButton button) {
  if (!editor.pointer.mousePresent) return 0;
  const MouseReleaseCount releases = editor.platform.MouseReleases(button);
  // The pointer is read where the button was released, so a click acts where it happened, not
  // where the mouse is now.
  editor.pointer.pointerX = Cell(releases.lastRelease.x);
  editor.pointer.pointerY = Cell(releases.lastRelease.y);
  return releases.count;
}

void MouseSetRanges(Editor& editor, int minX, int minY, int maxX, int maxY) {
  PointerState& pointer = editor.pointer;
  pointer.rangeMinX = SaturateInt16(minX);
  pointer.rangeMinY = SaturateInt16(minY);
  pointer.rangeMaxX = SaturateInt16(maxX);
  pointer.rangeMaxY = SaturateInt16(maxY);
  // The ranges are recorded even without a mouse, because MovePointer bounds the cursor keys by
  // them.
  if (pointer.mousePresent) editor.platform.MouseSetRanges(minX * kUnits, minY * kUnits, maxX * kUnits, maxY * kUnits);
}

void MouseSetSpeed(Editor& editor, int h, int v) {
  if (editor.pointer.mousePresent) editor.platform.MouseSetSpeed(h, v);
}

void MouseInit(Editor& editor) {
  MouseReset(editor);
  if (editor.pointer.mousePresent) return;
  editor.platform.WriteLine("Warning: no mouse functions !");
  // Pauses so the warning can be read.
  editor.platform.Delay(1000);
}

void SelectDrawingArea(Editor& editor) {
  SelectDrawingViewport(editor.platform.Graphics(), editor.layout);
  // The pointer's range is 0..areaRight by 0..areaBottom, so it cannot leave the drawing area.
  MouseSetRanges(editor, 0, 0, editor.layout.areaRight, editor.layout.areaBottom);
  editor.platform.SetPointerMap(DrawingAreaPointerMap(editor.layout));
  // Placing the pointer on the crosshair means the first poll sees no move, so GetPoint does not
  // move the crosshair at once.
  MouseSetPosition(editor, editor.pointer.crossX, editor.pointer.crossY);
  MouseSetSpeed(editor, 2, 3);
}

void ToggleCrosshair(Editor& editor) {
  Raster& screen = editor.platform.Graphics();
  SelectDrawingViewport(screen, editor.layout);
  // Each line is XOR-put at the crosshair's position, so a second identical call restores the
  // pixels beneath. The drawing viewport is selected first because ShowMessage leaves the message
  // area selected.
  screen.PutImage(editor.pointer.crossX, 0, editor.layout.crosshairVImage, PutOperation::Xor);
  screen.PutImage(0, editor.pointer.crossY, editor.layout.crosshairHImage, PutOperation::Xor);
}

}  // namespace pondra
