#include "app/start_up.h"

#include "app/main_menu.h"
#include "editor/editor.h"
#include "options/options_file.h"
#include "screen/graphics_screen.h"
#include "screen/pointer.h"
#include "screen/view.h"

namespace pondra {

void StartUp(Editor& editor) {
  MouseInit(editor);
  const OptionsSearch search = LoadOptionsAtStart(editor.programPath, editor.settings);
  editor.programDirectory = search.programDirectory;
  editor.optionsFileName = search.optionsFileName;
  InitScreen(editor);
  editor.cursor = CursorState{};
  editor.picture = Picture{};
  editor.pictureSaved = true;
  InitView(editor);
  editor.pointer.crossX = 1;
  editor.pointer.crossY = SaturateInt16(editor.layout.maxY - 3);
  editor.messageRow = 0;
  DrawScales(editor);
  ParseCommandLine(editor);
  editor.pickTolerance = 2;
  editor.lastZoomFactor = 1;
  editor.lastOriginX = 0;
  editor.lastOriginY = 0;
  editor.mainChoice = 1;
}

void RunEditor(Editor& editor) {
  StartUp(editor);
  MainLoop(editor);
}

}  // namespace pondra
