#include "files/scan_error_report.h"

#include "app/editor.h"
#include "files/picture_reader.h"
#include "screen/message_line.h"

namespace pondra {
namespace {

constexpr int kStripBottom = 65;

}  // namespace

void ShowScanError(Editor& editor, const ScanError& error) {
  Raster& screen = editor.platform.Graphics();
  const int right = editor.layout.maxX;
  screen.SetViewport(0, 0, right, kStripBottom, true);
  // The strip covers the frame and the message area too; they come back as they were.
  const Image covered = screen.GetImage(0, 0, right, kStripBottom);
  screen.ClearViewport();
  screen.SetColour(editor.layout.drawColor);
  screen.Line(0, kStripBottom, right, kStripBottom);

  screen.OutText(0, 0, ScanErrorLine(error));
  screen.OutText(error.caretColumn * Raster::kCharSize, 12, "^");
  screen.OutText(0, 24, ScanErrorMessage(error, editor.currentFileName));
  // The picture in memory is kept: only this file was not loaded.
  screen.OutText(0, 42, "File not loaded.");
  AskYesNo(editor, '\r', '\x1b');

  screen.SetViewport(0, 0, right, kStripBottom, true);
  screen.PutImage(0, 0, covered, PutOperation::Copy);
}

}  // namespace pondra
