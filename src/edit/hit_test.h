#pragma once
// Whether a picture point hits an object, and whether an object lies inside a rectangle:
// the geometry of picking.

#include "model/picture_object.h"
#include "model/view_state.h"

namespace pondra {

// How far from an object a point may lie and still hit it, in picture units across and
// up: a picking tolerance, or a few pixels where the zoom makes that more, so that every
// object can be pointed at from some pixel at any zoom. Where an object is hit without a
// tolerance (inside a circle, along a line) it grows by what the pixels add.
struct HitTolerance {
  Extended x = 0;
  Extended y = 0;
  Extended growX = 0;
  Extended growY = 0;
};

// The tolerance of `units` picture units, at least `pixels` pixels at the view's scale.
HitTolerance ToleranceAt(Extended units, int pixels, const ViewState& view);

// The point hits a text or put within the tolerance of its reference point, a box or an
// oval anywhere in its bounding box grown by the tolerance, a circle anywhere inside its
// radius, a Bezier curve within the tolerance of an end point, and a line within the
// tolerance across its direction, strictly between its ends along its major axis; an
// any-slope line's direction is its rounded coordinate differences, saturated to 16
// bits. Never a Verbatim line.
bool HitTest(const PictureObject& object, WorldPoint point, const HitTolerance& tolerance);

// Every point that defines the object lies in the rectangle, its edges included; a
// Bezier's control point does not count. Never a Verbatim line.
bool InsideArea(const PictureObject& object, const Rectangle& area);

}  // namespace pondra
