#pragma once
// The mirrors and quarter and half turns of Mirror and Rotate: where a point goes, and
// what becomes of every kind of object.

#include <string>
#include <string_view>

#include "model/picture_object.h"
#include "model/view_state.h"

namespace pondra {

enum class Transform {
  MirrorLevel,    // at the horizontal axis through the point, "  0° (-)"
  MirrorRising,   // at the rising diagonal, " 45° (/)"
  MirrorUpright,  // at the vertical axis, " 90° (|)"
  MirrorFalling,  // at the falling diagonal, "135° (\)"
  TurnLeft,       // a quarter turn counter-clockwise about the point
  TurnHalf,
  TurnRight,      // a quarter turn clockwise
};

// The image of a point under the transform about the fixed point.
WorldPoint ImageOf(Transform transform, WorldPoint point, WorldPoint fixed);

// An oval's part letters after the transform, the horizontal letter first; a part
// stored the other way round is taken as the same corner written horizontal first.
std::string TransformedPart(std::string_view part, Transform transform);

// Turns the object into its image: its points go to their images, a box (or an oval's
// bounding box) takes the image of the right corner and exchanges its sides where the
// transform turns them, a LaTeX line takes its new slope pair (and length), an oval its
// new part.
void TransformObject(PictureObject& object, Transform transform, WorldPoint fixed);

}  // namespace pondra
