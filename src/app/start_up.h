#pragma once
// The run of the editor from the text screen to its end.

namespace pondra {

struct Editor;

// The signals that end the program caught, mouse, settings and graphics, the start
// values of the screen state, the scales of the drawing area and the pictures of the
// command line.
void StartUp(Editor& editor);
// Starts up and runs until the user quits or a signal ends the run, then leaves graphics:
// the exit code for main to return, everything the run held released on the way.
int RunEditor(Editor& editor);

}  // namespace pondra
