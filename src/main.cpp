// Pondra's entry: chooses the backend (a window, or headless with a script), starts the
// graphics and runs the editor on them.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/start_up.h"
#include "app/version.h"
#include "editor/editor.h"
#include "files/batch_recompile.h"
#include "options/options_file.h"
#include "options/output_mode.h"
#include "platform/file_system.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script_file.h"
#include "platform/launch_options.h"
#include "platform/sdl/sdl_platform.h"
#include "recovery/recovery.h"

namespace pondra {
namespace {

// Prints the message with the program's prefix and returns the bad-input exit code, so a caller
// can return its result directly.
int Refuse(const std::string& message) {
  std::cerr << "pondra: " << message << '\n';
  return kExitBadInput;
}

// A screenshot asked for at the end must have a place to go; say so before the run
// rather than after it.
Result CheckWritable(const std::string& path) {
  // A path with no directory part is checked against the current folder.
  const PathParts parts = SplitPath(path);
  const std::string directory = parts.directory.empty() ? "." : parts.directory;
  // The folder must take new files; errno from the failed access gives the reason in the message.
  if (access(directory.c_str(), W_OK) != 0) return SystemFailure("write", path, errno);
  // A file that already exists must also be writable itself; a missing file needs only a writable
  // folder.
  if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) return SystemFailure("write", path, errno);
  return {};
}

// The launch forms come first, then the recompile forms, then the two options that only answer.
std::string Usage() { return std::string(LaunchUsage()) + BatchRecompileUsage() + "       pondra --help | --version\n"; }

// Whether the manual page was installed with the program (PREFIX/bin/pondra beside
// PREFIX/share/man/man1/pondra.1); a program run from its build folder has none.
bool ManualInstalled() {
  const std::string program = ProgramPath();
  // The page is looked for relative to the program's directory. An empty program path gives false
  // even where such a page exists relative to the current folder.
  const std::string page = SplitPath(program).directory + "../share/man/man1/pondra.1";
  return !program.empty() && access(page.c_str(), R_OK) == 0;
}

// Every form and option in a few lines; the keys, menus and files are the manual's, or
// the README's where no manual page is installed.
std::string Help() {
  return Usage() +
         "\n"
         "  picture               offered in the Filename: prompt (Enter loads, Esc skips)\n"
         "  -gD[,M]               graphics driver D and mode M (0 detects: 640x480)\n"
         "  --log FILE            write one line for every text shown on the screen\n"
         "  --no-mouse            run as if no mouse were attached (cursor keys point)\n"
         "  --captured-mouse      the window holds the mouse and takes its motion, as the\n"
         "                        editor's own pointer (the system pointer is hidden)\n"
         "  --desktop-pointer     headless: the script's pointer lines are a desktop pointer\n"
         "                        over the screen (a click off a menu's entries does nothing)\n"
         "  --typeset             headless: draw the typeset layer under the picture, as the\n"
         "                        window does (F6 turns it off and on)\n"
         "  --headless            run without a window, from a script of keys and moves\n"
         "  --script FILE|-       the headless script; standard input when - or not given\n"
         "  --screenshot OUT.png  the screen at the end of a headless run\n"
         "  --options FILE        start with the settings of FILE instead of the search below\n"
         "  --mode MODE           the output mode at start: emtex, latex or pict2e (a picture\n"
         "                        loaded later still comes in its own mode)\n"
         "  --recovery-dir DIR    keep the recovery file of unsaved changes in DIR (the window\n"
         "                        keeps it in $XDG_STATE_HOME/pondra/, ~/.local/state/pondra/;\n"
         "                        a headless run only with this option)\n"
         "  --recompile           write every picture PATTERN names anew with the settings;\n"
         "                        there --mode keep writes each in the mode it came in\n"
         "  --help                show this text\n"
         "  --version             show the version\n"
         "\n"
         "The settings are read from the first pondra.opt found: in the current folder, in\n"
         "$XDG_CONFIG_HOME/pondra/ (~/.config/pondra/), beside the program. With none found,\n"
         "Save Options writes beside the program where you may write there, else into\n"
         "~/.config/pondra/, which it makes.\n"
         "\n"
         "The screen, menus, keys, output modes and options file: " +
         std::string(ManualInstalled() ? "man pondra\n"
                                       : "README.md in Pondra's sources, sections\n"
                                         "\"Using the editor\", \"Keys in the window\", \"Picture files\" and "
                                         "\"Headless sessions\"\n");
}

int Main(const std::vector<std::string>& arguments) {
  // Asked for anywhere, in any form of the command, they are answered before the rest is
  // looked at.
  const auto given = [&arguments](std::string_view option) {
    // Only exact matches count, anywhere in the list, so --help or --version wins even over
    // --recompile.
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
  };
  if (given("--help")) {
    std::cout << Help();
    return 0;
  }
  if (given("--version")) {
    std::cout << "pondra " << kVersion << '\n';
    return 0;
  }
  // --recompile starts a form of its own only as the first argument; the rest goes to the batch
  // run without it.
  if (!arguments.empty() && arguments.front() == "--recompile") {
    return RunBatchRecompile(std::vector<std::string>(arguments.begin() + 1, arguments.end()), ProgramPath(),
                             std::cout, std::cerr);
  }
  const ParsedLaunch parsed = ParseLaunchOptions(arguments);
  if (!parsed.error.empty()) {
    // The usage goes out first; Refuse then prints the error and gives the bad-input exit code.
    std::cerr << Usage();
    return Refuse(parsed.error);
  }
  const LaunchOptions& options = parsed.options;
  std::optional<OutputMode> mode;
  if (!options.mode.empty()) {
    // An unknown mode word refuses the run before any platform starts.
    mode = ParseOutputMode(options.mode);
    if (!mode) {
      std::cerr << Usage();
      return Refuse("--mode takes emtex, latex or pict2e, not " + options.mode);
    }
  }
  if (!options.optionsFile.empty()) {
    // The file is read into a throwaway Settings only to check it now; the editor gets just its
    // name through startOptionsFile.
    Settings settings;
    if (const Result read = ReadOptionsFile(options.optionsFile, settings); !read) return Refuse(read.message());
  }
  // This is declared before the platform, so it is destroyed after the platform that is given its
  // address.
  std::ofstream log;
  if (!options.log.empty()) {
    // The log is truncated, so each run starts a fresh one.
    log.open(options.log, std::ios::binary | std::ios::trunc);
    if (!log) return Refuse("cannot write " + options.log + ": " + std::strerror(errno));
  }
  std::unique_ptr<Platform> platform;
  // This is declared before the platform for the same reason as the log: the headless config is
  // given its address.
  ScriptFile scriptFile;
  if (options.headless) {
    HeadlessConfig config;
    // An empty --script or "-" reads the script from standard input.
    const bool standardInput = options.script.empty() || options.script == "-";
    if (!(standardInput ? scriptFile.OpenStandardInput() : scriptFile.Open(options.script))) {
      return Refuse("cannot read script " + (standardInput ? std::string("from standard input") : options.script) +
                    ": " + std::strerror(errno));
    }
    config.script = &scriptFile;
    // A screenshot that could not be written fails the run at once, with its own exit code, before
    // the platform or editor is built.
    if (!options.screenshot.empty()) {
      if (const Result writable = CheckWritable(options.screenshot); !writable) {
        std::cerr << "pondra: " << writable.message() << '\n';
        return kExitScreenshotFailed;
      }
    }
    config.screenshot = options.screenshot;
    // --no-mouse tells either backend that no mouse is attached.
    config.mouseAttached = !options.noMouse;
    config.text = StandardTextStreams();
    config.errors = &std::cerr;
    platform = std::make_unique<HeadlessPlatform>(std::move(config));
    // A headless run uses the desktop pointer only with --desktop-pointer; the window uses it
    // unless --captured-mouse is given.
    platform->SetDesktopPointer(options.desktopPointer);
  } else {
    platform = std::make_unique<SdlPlatform>(StandardTextStreams(), !options.noMouse);
    platform->SetDesktopPointer(!options.capturedMouse);
  }
  // The log is attached before the editor is built or run.
  if (log.is_open()) platform->LogTextTo(&log);
  // The editor gets the arguments the launch parser left for it, and the program path.
  Editor editor(*platform, options.editorArguments, ProgramPath());
  editor.startOptionsFile = options.optionsFile;
  editor.startMode = mode;
  // The typeset layer starts on in the window; a headless run shows it only with --typeset.
  editor.layer.on = !options.headless || options.typeset;
  // Tests and automation never touch the user's folders.
  editor.recoveryFolder = !options.recoveryDir.empty() ? options.recoveryDir
                          : options.headless        ? std::string()
                                                    : UserRecoveryFolder();
  // The editor's result becomes the process's exit status.
  return RunEditor(editor);
}

}  // namespace
}  // namespace pondra

// argv[0] is left out, so Main sees only the options and names.
int main(int argc, char** argv) { return pondra::Main(std::vector<std::string>(argv + 1, argv + argc)); }
