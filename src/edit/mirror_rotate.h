#pragma once
// Mirror and Rotate in the Edit menu: each picked object gains a transformed copy at the
// end of the picture; the objects themselves stay as they are.

#include <span>
#include <string_view>

#include "edit/transforms.h"

namespace pondra {

struct Editor;

// An entry of the MIRROR or ROTATE menu and the transform it chooses.
struct TransformChoice {
  std::string_view label;
  Transform transform;
};
std::span<const TransformChoice> MirrorAxes();
std::span<const TransformChoice> Turns();

// The picked objects, a point on the mirror, then the axis: horizontal, rising, vertical
// or falling. A cancel at any prompt unpicks and changes nothing.
void MirrorCommand(Editor& editor);
// The picked objects, the rotation centre, then a quarter turn left, a half turn or a
// quarter turn right.
void RotateCommand(Editor& editor);

}  // namespace pondra
