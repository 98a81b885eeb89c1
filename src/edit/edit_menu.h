#pragma once
// The EDIT menu: every command that works on picked objects.

#include <span>

#include "screen/menus.h"

namespace pondra {

struct Editor;

// The entries in the order the menu shows them.
std::span<const MenuEntry> EditMenuEntries();

// Runs the chosen commands until the menu is left with Esc or the right button. Each
// choice marks the picture as changed, whether or not its command completes.
void EditMenu(Editor& editor);

}  // namespace pondra
