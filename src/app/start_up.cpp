#include "app/start_up.h"

#include <cstdlib>

#include "app/main_menu.h"
#include "editor/editor.h"
#include "files/picture_load.h"
#include "history/picture_history.h"
#include "options/options_file.h"
#include "options/output_mode.h"
#include "platform/end_signals.h"
#include "platform/file_system.h"
#include "preview/typeset_layer.h"
#include "recovery/recovery.h"
#include "screen/graphics_screen.h"
#include "screen/pointer.h"
#include "screen/view.h"
#include "typesetting/preview_typesetting.h"

namespace pondra {

namespace {

// The options file the command line names, else the first the search finds; the output
// mode the command line names wins over either.
void LoadStartSettings(Editor& editor) {
  const OptionsPlaces places = OptionsPlacesOf(editor.programPath);
  editor.programDirectory = places.programDirectory;
  editor.userOptionsFile = places.userFile;
  if (!editor.startOptionsFile.empty()) {
    editor.optionsFileName = ExpandPath(editor.startOptionsFile);
    // Read once already when the command line was checked; gone since, it leaves the
    // defaults.
    if (!ReadOptionsFile(editor.optionsFileName, editor.settings)) editor.settings = Settings{};
  } else {
    const OptionsSearch search = LoadOptionsAtStart(
        places, editor.settings, [&editor](const std::string& path) { return editor.platform.MayWriteFile(path); });
    editor.optionsFileName = search.optionsFileName;
  }
  if (editor.startMode) editor.settings.NewPicture.Mode = *editor.startMode;
}

}  // namespace

void StartUp(Editor& editor) {
  CatchEndSignals();
  RemoveLeftBehindPreviews();
  MouseInit(editor);
  LoadStartSettings(editor);
  InitScreen(editor);
  editor.cursor = CursorState{};
  StartHistory(editor, Picture{.document = editor.settings.NewPicture}, HistoryLimitOf(std::getenv(kHistoryLimitVariable)));
  InitView(editor);
  editor.pointer.crossX = 1;
  editor.pointer.crossY = SaturateInt16(editor.layout.maxY - 3);
  editor.messageRow = 0;
  DrawScales(editor);
  editor.pictureFileName.clear();
  editor.macroFileName.clear();
  // A picture recovered comes before those the command line names, which then ask
  // before they replace it.
  StartRecovery(editor);
  editor.platform.SetIdleCheck([&editor] {
    KeepRecovery(editor);
    AdvanceTypesetLayer(editor);
  });
  editor.platform.SetBackgroundWork([&editor] { return TypesetLayerBusy(editor); });
  OfferRecovery(editor, [&editor](const std::string& path) { return LoadFile(editor, path, LoadOptions{}); });
  ParseCommandLine(editor);
  editor.pickTolerance = 2;
  editor.lastZoomFactor = 1;
  editor.lastOriginX = 0;
  editor.lastOriginY = 0;
  editor.mainChoice = 1;
}

int RunEditor(Editor& editor) {
  StartUp(editor);
  return editor.platform.End(MainLoop(editor));
}

}  // namespace pondra
