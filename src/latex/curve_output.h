#pragma once
// Circles and Bezier curves in a picture file: \circle where LaTeX can draw it, else a
// polygon through the line output, with a density set by the Quality setting.

#include "latex/line_output.h"
#include "model/picture_object.h"

namespace pondra {

// The whole object group of a circle: \circle or \circle* for filled circles and those
// of radius below 7, else the comment line, the polygon and "%\end"; its numbers in the
// object's decimals, from the origin.
void WriteCircle(SegmentWriter& writer, const Circle& circle, int decimals, Point origin = {});
// The polygon approximating a Bezier curve (without the comment lines around it).
void WriteBezierApproximation(SegmentWriter& writer, const Bezier& curve, Point origin = {});
// The Quality the approximations use: the setting, or 2.0 when it is not a positive
// finite number (a zero step would never end the sampling).
Extended UsableQuality(const Document& document);

}  // namespace pondra
