#pragma once
// Everything the editor knows for the length of a run, owned by one object that also
// holds the machine it runs on. Subsystems are free functions taking the editor.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/edited_picture.h"
#include "editor/graphics_request.h"
#include "editor/history.h"
#include "editor/pointer_state.h"
#include "editor/recovery_state.h"
#include "editor/screen_layout.h"
#include "editor/typeset_layer.h"
#include "model/numbers.h"
#include "model/picture_object.h"
#include "model/settings.h"
#include "model/view_state.h"
#include "platform/platform.h"
#include "typesetting/preview_cache.h"

namespace pondra {

struct Editor {
  Editor(Platform& machine, std::vector<std::string> commandLine, std::string runningProgram)
      : platform(machine), arguments(std::move(commandLine)), programPath(std::move(runningProgram)) {}

  Platform& platform;
  std::vector<std::string> arguments;  // -gD[,M] and picture names, in order
  std::string programPath;             // the running program, for its directory
  std::string startOptionsFile;        // --options: read at start instead of the search
  std::optional<OutputMode> startMode;  // --mode: the output mode at start
  std::string recoveryFolder;           // where to keep the recovery file; empty: nowhere

  Settings settings;
  std::string optionsFileName;   // where Save Options writes
  std::string userOptionsFile;   // the user's own, in the configuration folder
  std::string programDirectory;  // with its final '/'
  GraphicsRequest graphics;      // graphDriver and graphMode
  ScreenLayout layout;
  ViewState view;
  PointerState pointer;
  CursorState cursor;
  std::int16_t messageRow = 0;  // y of the next message row; wraps as a 16-bit number
  std::string cutMessage;       // the last message too wide for the message area, while shown
  int mainChoice = 1;

  std::string pictureFileName;  // the last picture and macro files, as last edited
  std::string macroFileName;
  Extended pickTolerance = 2;   // picture units
  // Picks since the picking menu opened (an area pick counts its objects again); only
  // ever compared with 0, so it saturates rather than wrapping.
  int pickedCount = 0;
  WorldPoint pickPoint;          // the point last given to a pick by point or Text-Edit
  Extended lastZoomFactor = 1;  // the Zoom menu's memory
  Extended lastOriginX = 0;
  Extended lastOriginY = 0;

  EditedPicture picture;  // changed only through the history's edit functions
  History history;
  RecoveryState recovery;
  bool pictureSaved = true;  // the history stands where the picture was last saved or loaded
  bool quit = false;         // Quit was confirmed: the main loop ends the run
  PreviewCache preview;
  TypesetLayer layer;
};

}  // namespace pondra
