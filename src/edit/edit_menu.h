#pragma once
// The EDIT menu: every command that works on picked objects.

namespace pondra {

struct Editor;

// Runs the chosen commands until the menu is left with Esc or the right button. Each
// choice marks the picture as changed, whether or not its command completes.
void EditMenu(Editor& editor);

}  // namespace pondra
