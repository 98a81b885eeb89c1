#pragma once
// Everything the editor knows for the length of a run, owned by one object that also
// holds the machine it runs on. Subsystems are free functions taking the editor.

#include <string>
#include <vector>

#include "model/numbers.h"
#include "model/picture_object.h"
#include "options/settings.h"
#include "platform/platform.h"
#include "screen/graphics_arguments.h"
#include "screen/pointer.h"
#include "screen/screen_layout.h"
#include "screen/view.h"

namespace pondra {

struct CursorState {
  Extended cursorX = 1;  // the pointer in picture units, on the grid when snapping
  Extended cursorY = 1;
};

struct Editor {
  Editor(Platform& machine, std::vector<std::string> commandLine, std::string runningProgram)
      : platform(machine), arguments(std::move(commandLine)), programPath(std::move(runningProgram)) {}

  Platform& platform;
  std::vector<std::string> arguments;  // -gD[,M] and picture names, in order
  std::string programPath;             // the running program, for its directory

  Settings settings;
  std::string optionsFileName;   // where Save Options writes
  std::string programDirectory;  // with its final '/'
  GraphicsRequest graphics;      // graphDriver and graphMode
  ScreenLayout layout;
  ViewState view;
  PointerState pointer;
  CursorState cursor;
  int messageRow = 0;

  ObjectList objects;        // the picture
  bool pictureSaved = true;  // no changes since the last save or load
};

}  // namespace pondra
