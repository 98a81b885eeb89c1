/*
 * Shows the title and asks for two points. It returns the second point minus the first as a world
 * vector, or nothing when either point is cancelled.
 */
#include "screen/vector_input.h"

#include "editor/editor.h"
#include "screen/message_line.h"
#include "screen/pointer_input.h"

namespace pondra {

std::optional<WorldPoint> AskVector(Editor& editor, const char* title) {
  ShowMessage(editor, title);
  const PointInput first = AskPoint(editor, "First point:");
  if (first.cancelled) return std::nullopt;
  const PointInput second = AskPoint(editor, "Second point:");
  if (second.cancelled) return std::nullopt;
  return WorldPoint{second.point.x - first.point.x, second.point.y - first.point.y};
}

}  // namespace pondra
