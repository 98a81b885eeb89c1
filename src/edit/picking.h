#pragma once
// Picking the objects an editing command works on: by point, one offer at a time, or by
// area; unpicking; and the mark that shows a picked object on the screen.

#include <span>
#include <string_view>

#include "edit/hit_test.h"
#include "screen/menus.h"

namespace pondra {

struct Editor;
struct PictureObject;

// How near a point must lie to an object to pick it (or offer it to Text-Edit): the
// picking tolerance, or three pixels at the current zoom where they are more.
HitTolerance PickTolerance(const Editor& editor);

// Draws the object as picked or unpicked: in light red on a colour display, with marks
// of its own kind on a monochrome one.
void DrawPickMark(Editor& editor, const PictureObject& object, bool picked);
// Gives every picked object the new state and draws its mark accordingly.
void RemarkPicked(Editor& editor, bool newState);
// Unpicks everything and removes the marks, when anything was picked since the picking
// menu opened.
void UnpickAll(Editor& editor);
// Unpicks everything without drawing, for a command that redraws the picture next.
void ForgetPicks(Editor& editor);
// The entries of the picking menu in the order it shows them.
std::span<const MenuEntry> PickMenuEntries();
// The picking menu under the command's title: pick objects by point, pick an area,
// unpick; Esc ends it, with the picked objects as the command's operands.
void PickMenu(Editor& editor, std::string_view title);

}  // namespace pondra
