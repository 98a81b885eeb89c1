#pragma once
// The DRAW menu: every command that creates a picture object.

#include <span>

#include "screen/menus.h"

namespace pondra {

struct Editor;

// The entries in the order the menu shows them.
std::span<const MenuEntry> DrawMenuEntries();

// Runs the chosen commands until the menu is left with Esc or the right button. Each
// choice marks the picture as changed, whether or not its command completes.
void DrawMenu(Editor& editor);

}  // namespace pondra
