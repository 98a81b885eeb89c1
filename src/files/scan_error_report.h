#pragma once
// A syntax error of a picture file as the user sees it: across the top of the screen,
// the offending line with a caret under the place, the message and the file's name.

#include <string>

namespace pondra {

struct Editor;
struct ScanError;

// Shows the report in the top strip of the screen, waits for Enter, Esc or a button,
// and puts the strip back as it was; the caller redraws what the load had drawn.
void ShowScanError(Editor& editor, const ScanError& error, const std::string& fileName);

}  // namespace pondra
