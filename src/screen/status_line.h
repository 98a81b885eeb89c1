#pragma once
// The status line below the screen, outside it: where the pointer is while a point is
// asked for, the zoom, snapping and its grid, the output mode, the picture's file with a
// mark while it has unsaved changes, what the typeset layer is doing, and a message the
// message area had to cut. The platform shows it (the window under its screen) and logs
// it as "status TEXT".

#include <string>

namespace pondra {

struct Editor;

std::string StatusText(const Editor& editor, bool pointAsked);
void UpdateStatus(Editor& editor, bool pointAsked);

}  // namespace pondra
