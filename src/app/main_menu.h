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
// Runs the main menu until the user quits (exit code 0) or a signal ends the run (128 and
// the signal's number, the picture kept for recovery first).
int MainLoop(Editor& editor);
// Asks first when the picture has unsaved changes; on yes the main loop ends.
void QuitProgram(Editor& editor);

}  // namespace pondra
