#pragma once
// Recompile in the main menu: every picture that matches a pattern is loaded and saved
// again, so that all of them are written anew with the current settings.

namespace pondra {

struct Editor;

// Asks first when the picture in memory has unsaved changes. A file that cannot be read
// or holds a syntax error is reported and left as it is, and the next file follows;
// afterwards the last picture loaded is the one in memory.
void Recompile(Editor& editor);

}  // namespace pondra
