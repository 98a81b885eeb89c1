#pragma once
// The run of the editor from the text screen to its end.

namespace pondra {

struct Editor;

// Mouse, settings and graphics, the start values of the screen state, the scales of the
// drawing area and the pictures of the command line.
void StartUp(Editor& editor);
// Starts up and runs until the user leaves; never returns.
[[noreturn]] void RunEditor(Editor& editor);

}  // namespace pondra
