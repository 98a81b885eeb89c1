/*
 * Mirror and Rotate share one flow: pick objects, ask for a fixed point, choose a transform from a
 * menu, then append a transformed copy of each picked object. The two commands differ only in
 * their title, prompt and table of choices. MirrorAxes and Turns expose the same tables, so other
 * code sees the menus in the order shown.
 */
#include "edit/mirror_rotate.h"

#include <span>

#include "edit/picking.h"
#include "edit/transforms.h"
#include "editor/editor.h"
#include "history/picture_history.h"
#include "screen/menus.h"
#include "screen/message_line.h"
#include "screen/pointer.h"
#include "screen/pointer_input.h"
#include "screen/renderer.h"

namespace pondra {
namespace {

// Code page 437: 0xF8 is the degree sign.
constexpr TransformChoice kMirrorAxes[] = {
    {"  0\xF8 (-)", Transform::MirrorLevel},
    {" 45\xF8 (/)", Transform::MirrorRising},
    {" 90\xF8 (|)", Transform::MirrorUpright},
    {"135\xF8 (\\)", Transform::MirrorFalling},
};
constexpr TransformChoice kTurns[] = {
    {"Left 90\xF8", Transform::TurnLeft},
    {"180\xF8", Transform::TurnHalf},
    {"Right 90\xF8", Transform::TurnRight},
};

void TransformCommand(Editor& editor, const char* title, const char* prompt, std::span<const TransformChoice> choices) {
  PickMenu(editor, title);
  // With nothing picked, the command skips every prompt but still runs the cancel path, which
  // unpicks and clears the message.
  bool cancelled = editor.pickedCount == 0;
  WorldPoint fixed;
  if (!cancelled) {
    const PointInput point = AskPoint(editor, prompt);
    fixed = point.point;
    cancelled = point.cancelled;
  }
  int selection = 0;
  if (!cancelled) {
    // Menu selections count from 1, and 0 means the menu was left without a choice. The entry is
    // therefore selection - 1; for example, selection 3 of the turns is TurnRight.
    selection = ShowMenu(editor, title, LabelsOf(choices), 1);
    cancelled = selection == 0;
  }
  if (cancelled) {
    UnpickAll(editor);
    ShowMessage(editor, "");
    return;
  }
  const Transform transform = choices[static_cast<std::size_t>(selection - 1)].transform;
  // Only the objects there at the start are visited, not the images appended on the way.
  const std::size_t sources = editor.picture->objects.size();
  for (std::size_t i = 0; i < sources; ++i) {
    if (!editor.picture.Picked(i)) continue;
    // Each source is unpicked as it is visited. Its image is built from a local copy, so the
    // source object itself is never changed.
    SetPicked(editor, i, false);
    PictureObject image = editor.picture->objects[i];
    TransformObject(image, transform, fixed);
    AddObject(editor, std::move(image));
  }
  Redraw(editor);
  ShowMessage(editor, "");
}

}  // namespace

std::span<const TransformChoice> MirrorAxes() { return kMirrorAxes; }
std::span<const TransformChoice> Turns() { return kTurns; }

void MirrorCommand(Editor& editor) { TransformCommand(editor, "MIRROR", "Point on Mirror:", kMirrorAxes); }

void RotateCommand(Editor& editor) { TransformCommand(editor, "ROTATE", "Rotation center:", kTurns); }

}  // namespace pondra
