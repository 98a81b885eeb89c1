#pragma once
// Straight segments of any slope in a picture file: one \emline between two numbered
// points for the emTeX driver, or a staircase of short horizontal or vertical \line
// pieces repeated with \multiput for plain LaTeX (pict2e draws its own). Polygons go
// edge by edge through PolylineStep, which can merge edges of nearly equal slope.

#include <cstdint>

#include "latex/picture_text.h"
#include "model/document.h"
#include "model/numbers.h"

namespace pondra {

// The state of one polygon or segment chain while a file is written. All coordinates
// are already relative to the file's origin.
struct SegmentWriter {
  PictureText& out;
  const Document& document;
  std::int16_t& counter;  // the save's \emline point counter; starts at 0, only grows
  Extended curX = 0;      // the current point, where the next segment starts
  Extended curY = 0;
  Extended prevX = 0;     // the pending point of a polygon, not yet written
  Extended prevY = 0;
  // The decimals of an \emline that is an object's own line, not an approximation: its
  // object's (see PictureObject::decimals).
  int decimals = 0;
};

// Writes the segment from the current point to (x, y) as one line and makes (x, y) the
// current point.
void WriteSegment(SegmentWriter& writer, Extended x, Extended y);
// Takes sample (x, y) of a polygon whose samples are numbered by t from t = step on;
// may write the edge to the pending point, then makes (x, y) the pending point.
void PolylineStep(SegmentWriter& writer, Extended t, Extended x, Extended y, Extended step);

// -1 for a negative value, 1 otherwise (zero included).
int Sign(Extended value);

}  // namespace pondra
