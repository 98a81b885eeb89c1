#pragma once
// The main loop: the title block, the MAIN-MENU and the commands it runs, and Quit.

#include <span>

#include "screen/menus.h"

namespace pondra {

struct Editor;

// The MAIN-MENU's entries in the order it shows them.
std::span<const MenuEntry> MainMenuEntries();

// The pictures named on the command line, each offered and loaded in turn.
void ParseCommandLine(Editor& editor);
// Runs the main menu until the user quits; never returns.
[[noreturn]] void MainLoop(Editor& editor);
// Asks first when the picture has unsaved changes; returns only when the user declines.
void QuitProgram(Editor& editor);

}  // namespace pondra
