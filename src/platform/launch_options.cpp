/*
 * Parses the program's own double-dash options into LaunchOptions and passes every other argument
 * through to the editor, in order. The first problem found is reported as a message in
 * ParsedLaunch.error. Options are matched exactly; one that takes a value consumes the next
 * argument, and a missing or empty value stops parsing at once. After the loop, options that
 * belong to only the headless form, or only the window form, are rejected when used with the
 * other.
 */
#include "platform/launch_options.h"

namespace pondra {

const char* LaunchUsage() {
  return "usage: pondra [-gD[,M]] [--options FILE] [--mode emtex|latex|pict2e]\n"
         "              [--recovery-dir DIR] [--log FILE] [--no-mouse] [--captured-mouse]\n"
         "              [picture ...]\n"
         "       pondra --headless [--script FILE|-] [--screenshot OUT.png]\n"
         "              [--options FILE] [--mode emtex|latex|pict2e] [--recovery-dir DIR]\n"
         "              [--log FILE] [--no-mouse] [--desktop-pointer] [--typeset] [-gD[,M]]\n"
         "              [picture ...]\n";
}

ParsedLaunch ParseLaunchOptions(const std::vector<std::string>& arguments) {
  ParsedLaunch parsed;
  LaunchOptions& options = parsed.options;
  bool scriptGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Takes the argument after the option as its value and advances i past it. At the end of the
    // list it sets the error and returns false instead, so "--log" as the last argument gives
    // "--log needs a value".
    const auto value = [&](std::string& target) {
      if (i + 1 >= arguments.size()) {
        parsed.error = argument + " needs a value";
        return false;
      }
      target = arguments[++i];
      return true;
    };
    if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--script") {
      if (!value(options.script)) return parsed;
      scriptGiven = true;
    } else if (argument == "--screenshot") {
      if (!value(options.screenshot)) return parsed;
      if (options.screenshot.empty()) {
        parsed.error = "--screenshot needs a file name";
        return parsed;
      }
    } else if (argument == "--log") {
      if (!value(options.log)) return parsed;
      if (options.log.empty()) {
        parsed.error = "--log needs a file name";
        return parsed;
      }
    } else if (argument == "--options") {
      if (!value(options.optionsFile)) return parsed;
    } else if (argument == "--mode") {
      if (!value(options.mode)) return parsed;
    } else if (argument == "--recovery-dir") {
      if (!value(options.recoveryDir)) return parsed;
      if (options.recoveryDir.empty()) {
        parsed.error = "--recovery-dir needs a folder";
        return parsed;
      }
    } else if (argument == "--no-mouse") {
      options.noMouse = true;
    } else if (argument == "--captured-mouse") {
      options.capturedMouse = true;
    } else if (argument == "--desktop-pointer") {
      options.desktopPointer = true;
    } else if (argument == "--typeset") {
      options.typeset = true;
    } else if (argument.rfind("--", 0) == 0) {
      parsed.error = "unknown option " + argument;
      return parsed;
    } else {
      // -gD[,M] and picture names, in order; "-G9" or "-x" name pictures.
      options.editorArguments.push_back(argument);
    }
  }
  // Checked only after every argument, so the order of options does not matter. Unlike the value
  // errors, this case still returns all the options parsed, along with the error.
  if (!options.headless && (scriptGiven || !options.screenshot.empty() || options.desktopPointer)) {
    parsed.error = "--script, --screenshot and --desktop-pointer need --headless";
  } else if (options.headless && options.capturedMouse) {
    parsed.error = "--captured-mouse is the window's";
  }
  return parsed;
}

}  // namespace pondra
