#pragma once
// From the text screen into the graphics screen and back.

namespace pondra {

struct Editor;

// Starts the graphics in the mode the command line asks for (asking for the driver
// directory, first the one the settings name, while the driver file is missing), lays
// out the screen, prepares the crosshair and highlight images and draws the frame. Ends
// the program with exit code 1 when the graphics cannot be started.
void InitScreen(Editor& editor);
// Leaves the graphics; harmless when they never started. Runs on every way out.
void CloseScreen(Editor& editor);

}  // namespace pondra
