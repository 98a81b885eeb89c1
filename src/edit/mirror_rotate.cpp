#include "edit/mirror_rotate.h"

#include <vector>

#include "editor/editor.h"
#include "edit/list_operations.h"
#include "edit/picking.h"
#include "edit/transforms.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"

namespace pondra {
namespace {

struct Choice {
  const char* label;  // code page 437: 0xF8 is the degree sign
  Transform transform;
};

void TransformCommand(Editor& editor, const char* title, const char* prompt, const std::vector<Choice>& choices) {
  PickMenu(editor, title);
  bool cancelled = editor.pickedCount == 0;
  WorldPoint fixed;
  if (!cancelled) {
    const PointInput point = AskPoint(editor, prompt);
    fixed = point.point;
    cancelled = point.cancelled;
  }
  int selection = 1;
  if (!cancelled) {
    editor.menuLabels[0] = title;
    for (std::size_t entry = 0; entry < choices.size(); ++entry) editor.menuLabels[entry + 1] = choices[entry].label;
    ShowMenu(editor, static_cast<int>(choices.size()), selection);
    cancelled = selection == 0;
  }
  if (cancelled) {
    UnpickAll(editor);
    ShowMessage(editor, "");
    return;
  }
  const Transform transform = choices[static_cast<std::size_t>(selection - 1)].transform;
  // Only the objects there at the start are visited, not the copies appended on the way.
  ObjectList& objects = editor.picture.objects;
  const std::size_t sources = objects.size();
  for (std::size_t i = 0; i < sources; ++i) {
    if (!objects[i].picked) continue;
    objects[i].picked = false;
    TransformObject(AppendDuplicate(objects, objects[i]), transform, fixed);
  }
  Redraw(editor);
  ShowMessage(editor, "");
}

}  // namespace

void MirrorCommand(Editor& editor) {
  TransformCommand(editor, "MIRROR", "Point on Mirror:",
                   {{"  0\xF8 (-)", Transform::MirrorLevel},
                    {" 45\xF8 (/)", Transform::MirrorRising},
                    {" 90\xF8 (|)", Transform::MirrorUpright},
                    {"135\xF8 (\\)", Transform::MirrorFalling}});
}

void RotateCommand(Editor& editor) {
  TransformCommand(editor, "ROTATE", "Rotation center:",
                   {{"Left 90\xF8", Transform::TurnLeft},
                    {"180\xF8", Transform::TurnHalf},
                    {"Right 90\xF8", Transform::TurnRight}});
}

}  // namespace pondra
