#pragma once
// The vertical menus in the menu area.

namespace pondra {

struct Editor;

// Shows the title (menuLabels[0]) and entries 1..count, highlights selection and lets
// the user move the highlight with the mouse or the cursor keys. Enter or the left
// button chooses the highlighted entry; Esc or the right button gives 0. Snapping is
// off while the menu is open. The menu stays on the screen.
void ShowMenu(Editor& editor, int count, int& selection);

}  // namespace pondra
