#pragma once
// The OPTIONS menu and the submenus for the directories, the lines and the output
// compatibility, with Save and Load Options.

#include <span>

#include "screen/menus.h"

namespace pondra {

struct Editor;

// The entries of each menu in the order the menu shows them.
std::span<const MenuEntry> OptionsMenuEntries();
std::span<const MenuEntry> DirectoriesMenuEntries();
std::span<const MenuEntry> LinesMenuEntries();
std::span<const MenuEntry> CompatibleMenuEntries();

// Each runs until Esc or the right button, clearing the message area after each entry.
void OptionsMenu(Editor& editor);
void DirectoriesMenu(Editor& editor);
void LinesMenu(Editor& editor);
void CompatibleMenu(Editor& editor);

}  // namespace pondra
