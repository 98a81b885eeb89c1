#pragma once
// The run of the editor from the text screen to its end.

namespace pondra {

struct Editor;

// Mouse, settings and graphics, then the start values of the screen state and the scales
// of the drawing area.
void StartUp(Editor& editor);
// Starts up and runs until the user leaves; never returns.
[[noreturn]] void RunEditor(Editor& editor);

}  // namespace pondra
