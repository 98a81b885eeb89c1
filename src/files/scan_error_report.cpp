#include "files/scan_error_report.h"

#include "editor/editor.h"
#include "latex/picture_reader.h"
#include "platform/keys.h"
#include "screen/message_line.h"
#include "screen/top_strip.h"

namespace pondra {

void ShowScanError(Editor& editor, const ScanError& error, const std::string& fileName) {
  const TopStrip strip(editor);
  Raster& screen = editor.platform.Graphics();
  screen.OutText(0, 0, ScanErrorLine(error));
  screen.OutText(error.caretColumn * Raster::kCharSize, 12, "^");
  screen.OutText(0, 24, ScanErrorMessage(error, fileName));
  // The picture in memory is kept: only this file was not loaded.
  screen.OutText(0, 42, "File not loaded.");
  AskYesNo(editor, kEnterKey, kEscapeKey);  // any key or button goes on
}

}  // namespace pondra
