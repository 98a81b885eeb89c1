#pragma once
// Where the pointer is: the cell the mouse or the cursor keys point at, the ranges it
// keeps to, the crosshair, and the cursor in picture units.

#include <cstdint>

#include "model/numbers.h"
#include "model/view_state.h"

namespace pondra {

struct PictureObject;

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

// The time of day as the clock tells it.
struct TimeStamp {
  std::uint16_t hours = 0;
  std::uint16_t minutes = 0;
  std::uint16_t seconds = 0;
  std::uint16_t hundredths = 0;
};

struct CursorState {
  Extended cursorX = 1;  // the pointer in picture units, on the grid when snapping
  Extended cursorY = 1;
  const PictureObject* rubberObject = nullptr;  // the shape being dragged, for the idle redraw
  ScreenPoint restPosition;                     // where and when the pointer last came to rest
  TimeStamp restTime;
  bool idleRedrawDue = false;
};

}  // namespace pondra
