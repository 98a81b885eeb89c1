#pragma once
// The DRAW menu: every command that creates a picture object.

namespace pondra {

struct Editor;

// Runs the chosen commands until the menu is left with Esc or the right button. Each
// choice marks the picture as changed, whether or not its command completes.
void DrawMenu(Editor& editor);

}  // namespace pondra
