#pragma once
// Macros: picked objects kept in a file of their own for reuse, and put back into a
// picture anywhere.

namespace pondra {

struct Editor;

// Writes the picked objects (and every Verbatim line) as a picture whose lower-left
// corner is that of the objects.
void SaveMacroCommand(Editor& editor);
// Adds the objects of a macro file at the lower-left corner of the window, marked, then
// moves them by a vector of two points; cancelling the vector leaves them where they
// landed.
void LoadMacroCommand(Editor& editor);

}  // namespace pondra
