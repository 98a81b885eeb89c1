/*
 * Runs Copy and Move. Objects are picked, a moving vector is asked for and, for Copy, a count of
 * copies; then the picks are copied or shifted, forgotten, and the picture redrawn. With no pick,
 * or a cancel at any prompt, the picks are undone and the picture is left unchanged.
 */
#include "edit/copy_move.h"

#include <optional>
#include <string>

#include "edit/list_operations.h"
#include "edit/picking.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "options/value_entry.h"
#include "screen/line_editor.h"
#include "screen/message_line.h"
#include "screen/renderer.h"
#include "screen/vector_input.h"

namespace pondra {
namespace {

constexpr std::size_t kCountLength = 10;

// The number of copies typed; an empty text is one copy. Anything that makes no copies
// is reported.
int CopiesOf(Editor& editor, const std::string& text) {
  if (text.empty()) return 1;
  // Text that does not parse becomes 0, which is reported below like any count under 1.
  int count = ParseInteger(text).value_or(0);
  // The product is formed in long: for example, 900 000 objects plus 2 000 picked times 100 copies
  // gives 1 100 000, which is over kMostObjects, so the count becomes 0.
  const bool tooMany =
      count >= 1 && static_cast<long>(editor.picture->objects.size()) + static_cast<long>(PickedCount(editor)) * count >
                           kMostObjects;
  if (tooMany) count = 0;
  if (count < 1) AcknowledgeError(editor);
  return count;
}

}  // namespace

void CopyMoveCommand(Editor& editor, bool copy) {
  PickMenu(editor, copy ? "COPY" : "MOVE");
  std::optional<WorldPoint> moving;
  if (editor.pickedCount != 0) moving = AskVector(editor, "Moving-vector,");
  bool cancelled = !moving;
  int count = 1;
  if (!cancelled && copy) {
    ShowMessage(editor, "Number of Copies:");
    std::string text = "1";
    EditLine(editor, editor.messageRow, text, kCountLength, cancelled);
    // A refused count does not set cancelled; it is carried on as a count of 0.
    if (!cancelled) count = CopiesOf(editor, text);
  }
  if (cancelled) {
    UnpickAll(editor);
    ShowMessage(editor, "");
    return;
  }
  if (copy) {
    CopyPicked(editor, *moving, count);
  } else {
    ShiftPicked(editor, *moving);
  }
  ForgetPicks(editor);
  Redraw(editor);
  ShowMessage(editor, "");
}

}  // namespace pondra
