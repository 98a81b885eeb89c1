#pragma once
// The script of a headless run: one input event a line, read lazily so that a script on
// standard input can be written while the editor runs.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mouse_driver.h"

namespace pondra {

enum class ScriptEventKind { Keys, Move, At, Pointer, Click, Press, Release, Wait, Screenshot, Close };

struct ScriptEvent {
  ScriptEventKind kind = ScriptEventKind::Keys;
  std::vector<std::uint8_t> keys;  // Keys: the codes in order, an extended key as 0 and its code
  int x = 0;                       // Move: mickeys; At: pointer cell; Pointer: screen pixel
  int y = 0;
  int milliseconds = 0;            // Wait
  MouseButton button = MouseButton::Left;
  std::string path;                // Screenshot
};

// One line of a script: an event, nothing (blank or comment), or why it is malformed.
struct ScriptLine {
  std::optional<ScriptEvent> event;
  std::string error;
};
ScriptLine ParseScriptLine(std::string_view line);

// Reads events one at a time; an error names its line: "script line N: ...".
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& in) : in_(in) {}

  struct Result {
    std::optional<ScriptEvent> event;  // empty at the end or on an error
    std::string error;
  };
  Result Next();
  int LineNumber() const { return lineNumber_; }

 private:
  std::istream& in_;
  int lineNumber_ = 0;
};

}  // namespace pondra
