#include "screen/vector_input.h"

#include "app/editor.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"

namespace pondra {
namespace {

std::optional<WorldPoint> AskPoint(Editor& editor, const char* prompt) {
  ShowMessage(editor, prompt);
  SelectDrawingArea(editor);
  const PointInput input = GetPoint(editor);
  if (input.cancelled) return std::nullopt;
  return input.point;
}

}  // namespace

std::optional<WorldPoint> AskVector(Editor& editor, const char* title) {
  ShowMessage(editor, title);
  const std::optional<WorldPoint> first = AskPoint(editor, "First point:");
  if (!first) return std::nullopt;
  const std::optional<WorldPoint> second = AskPoint(editor, "Second point:");
  if (!second) return std::nullopt;
  return WorldPoint{second->x - first->x, second->y - first->y};
}

}  // namespace pondra
