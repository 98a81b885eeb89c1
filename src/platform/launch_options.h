#pragma once
// The program's own command-line options, the ones starting with "--". Everything else
// is the editor's (-gD[,M] and picture names) and stays in order in editorArguments.

#include <string>
#include <vector>

namespace pondra {

struct LaunchOptions {
  bool headless = false;
  std::string script;      // headless: a file, or "-" (also when empty) for standard input
  std::string screenshot;  // headless: the screen at the end of the run, as PNG
  std::string log;         // one line per text written on the graphics screen
  std::string optionsFile;  // the options file to start with instead of the search
  std::string mode;         // the output mode at start, as named: emtex, latex or pict2e
  std::string recoveryDir;  // where the recovery file is kept, instead of the state folder
  bool noMouse = false;
  bool capturedMouse = false;   // the window: relative motion, the pointer held in it
  bool desktopPointer = false;  // headless: script pointer lines as a desktop's pointer
  bool typeset = false;         // headless: the typeset layer under the picture (the window has it)
  std::vector<std::string> editorArguments;
};

struct ParsedLaunch {
  LaunchOptions options;
  std::string error;  // empty when the command line is good
};

ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& arguments);

// The usage lines of the window and headless forms; the program's usage adds the batch
// command's and --help | --version to them.
const char* LaunchUsage();

}  // namespace pondra
