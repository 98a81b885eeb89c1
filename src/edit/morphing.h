#pragma once
// Morphing: the picked objects dragged with the mouse and stretched with the keys, each
// point about the nearest of up to ten morphing points.

#include <optional>
#include <vector>

#include "model/picture_object.h"
#include "model/view_state.h"

namespace pondra {

struct Editor;

// The morphing points of one command, and the search for the nearest, which remembers
// its last answer for points farther than 1000 units from every morphing point.
class MorphPoints {
 public:
  static constexpr int kMost = 10;

  void Add(WorldPoint point) { points_.push_back(point); }
  void Shift(Extended dx, Extended dy);
  // The nearest point (of equally near ones the first entered); nothing while no search
  // of the command has found one within 1000 units.
  std::optional<WorldPoint> Nearest(Extended x, Extended y);
  int Count() const { return static_cast<int>(points_.size()); }

 private:
  std::vector<WorldPoint> points_;
  std::optional<std::size_t> last_;
};

// Scales every picked object by (fx, fy), each point about its nearest morphing point,
// keeping the members of each object in agreement. An object whose reference point has
// no morphing point to be scaled about is left as it is.
void ScaleStep(Editor& editor, MorphPoints& points, Extended fx, Extended fy);

// "Morphing Copy" (copy, on duplicates that Esc removes again) or "Morphing Original".
void MorphCommand(Editor& editor, bool copy);

}  // namespace pondra
