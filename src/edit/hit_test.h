#pragma once
// Whether a picture point hits an object, and whether an object lies inside a rectangle:
// the geometry of picking.

#include "editor/view_state.h"
#include "model/picture_object.h"

namespace pondra {

// The point hits a text or put within the tolerance of its reference point, a box or an
// oval anywhere in its bounding box grown by the tolerance, a circle anywhere inside its
// radius, a Bezier curve within the tolerance of an end point, and a line within the
// tolerance across its direction, strictly between its ends along its major axis; an
// any-slope line's direction is its rounded coordinate differences, saturated to 16
// bits. Never a Verbatim line.
bool HitTest(const PictureObject& object, WorldPoint point, Extended tolerance);

struct PictureRectangle {
  Extended left = 0;
  Extended bottom = 0;
  Extended right = 0;
  Extended top = 0;
};

// Every point that defines the object lies in the rectangle, its edges included; a
// Bezier's control point does not count. Never a Verbatim line.
bool InsideArea(const PictureObject& object, const PictureRectangle& area);

}  // namespace pondra
