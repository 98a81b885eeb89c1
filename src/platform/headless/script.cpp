/*
 * Turns script text into input events. The first word of a line picks the event and the rest is
 * its argument. Keys come from a table of names, from "code N" or "ext N", or from a single
 * code-page-437 character. ScriptReader pulls lines one at a time with getline, so nothing past
 * the current line is read before it is needed. It skips blank and comment lines and tags each
 * error with its line number.
 */
#include "platform/headless/script.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace pondra {
namespace {

struct NamedKey {
  std::string_view name;
  bool extended;
  std::uint8_t code;
};

// Names must match exactly, case included. An extended entry yields two codes, kExtendedKey and
// then its own code.
constexpr std::array kNamedKeys = {
    NamedKey{"Enter", false, kEnterKey},      NamedKey{"Esc", false, kEscapeKey},
    NamedKey{"Backspace", false, kBackspaceKey}, NamedKey{"Tab", false, kTabKey},
    NamedKey{"Space", false, kSpaceKey},      NamedKey{"Up", true, kUpKey},
    NamedKey{"Down", true, kDownKey},         NamedKey{"Left", true, kLeftKey},
    NamedKey{"Right", true, kRightKey},       NamedKey{"TenUp", true, kCtrlUpKey},
    NamedKey{"TenDown", true, kCtrlDownKey},  NamedKey{"TenLeft", true, kCtrlLeftKey},
    NamedKey{"TenRight", true, kCtrlRightKey}, NamedKey{"Insert", true, kInsertKey},
    NamedKey{"Delete", true, kDeleteKey},     NamedKey{"Ctrl+Z", false, kUndoKey},
    NamedKey{"Ctrl+Y", false, kRedoKey},      NamedKey{"Ctrl+U", false, kClearLineKey},
    NamedKey{"Home", true, kHomeKey},         NamedKey{"End", true, kEndKey},
    NamedKey{"F5", true, kPreviewKey},        NamedKey{"F6", true, kLayerKey},
};

// Upper bound of every coordinate; move and pointer also take its negative as the lower bound, and
// at takes 0.
constexpr int kLargestCoordinate = 32767;
constexpr int kLongestWait = 24 * 60 * 60 * 1000;

// Accepts only a number that fills the whole text and lies in [low, high]. With 0 to 255, "256",
// "12a" and "" all give nothing; from_chars also refuses a leading '+'.
std::optional<int> ParseInt(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || text.empty() || value < low || value > high) return std::nullopt;
  return value;
}

// Splits "A B" at its first blank; the second part is empty when there is none.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

ScriptLine Error(std::string message) { return ScriptLine{std::nullopt, std::move(message)}; }

ScriptLine Event(ScriptEvent event) { return ScriptLine{std::move(event), {}}; }

// Tries, in order, the named table, then "code N" or "ext N", then one character. For example,
// "ext 59" gives kExtendedKey followed by 59.
ScriptLine ParseKey(std::string_view name) {
  ScriptEvent event;
  for (const NamedKey& key : kNamedKeys) {
    if (key.name != name) continue;
    if (key.extended) event.keys.push_back(kExtendedKey);
    event.keys.push_back(key.code);
    return Event(event);
  }
  // Only reachable with a blank inside the name, that is through "key code 65". Under "keys" the
  // words are split first, so "code" arrives without its number and fails.
  const auto [word, number] = SplitWord(name);
  if (word == "code" || word == "ext") {
    const std::optional<int> code = ParseInt(number, 0, 255);
    if (!code) return Error("key " + std::string(word) + " needs a code from 0 to 255");
    if (word == "ext") event.keys.push_back(kExtendedKey);
    event.keys.push_back(static_cast<std::uint8_t>(*code));
    return Event(event);
  }
  // The character must convert to exactly one byte: "ab" converts to two, so it is an unknown key.
  const std::optional<std::string> character = Utf8ToCp437(name);
  if (!character || character->size() != 1) return Error("unknown key '" + std::string(name) + "'");
  event.keys.push_back(static_cast<std::uint8_t>(character->front()));
  return Event(event);
}

ScriptLine ParseButton(ScriptEventKind kind, std::string_view argument) {
  ScriptEvent event;
  event.kind = kind;
  if (argument == "left") {
    event.button = MouseButton::Left;
  } else if (argument == "right") {
    event.button = MouseButton::Right;
  } else {
    return Error("expected 'left' or 'right', not '" + std::string(argument) + "'");
  }
  return Event(event);
}

// The second number is everything after the first blank. So "1 2 3" or "1  2" leave trailing text
// in y and are rejected.
ScriptLine ParsePair(ScriptEventKind kind, std::string_view word, std::string_view arguments, int low) {
  const auto [first, second] = SplitWord(arguments);
  const std::optional<int> x = ParseInt(first, low, kLargestCoordinate);
  const std::optional<int> y = ParseInt(second, low, kLargestCoordinate);
  if (!x || !y) {
    return Error(std::string(word) + " needs two whole numbers from " + std::to_string(low) + " to " +
                 std::to_string(kLargestCoordinate));
  }
  ScriptEvent event;
  event.kind = kind;
  event.x = *x;
  event.y = *y;
  return Event(event);
}

}  // namespace

ScriptLine ParseScriptLine(std::string_view line) {
  // Lets scripts saved with CR LF endings parse like LF ones.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A line of only spaces and tabs, or one whose very first character is '#', yields neither event
  // nor error. An indented '#' splits into an empty first word and is reported as an unknown
  // event.
  if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') return {};
  const auto [word, rest] = SplitWord(line);
  ScriptEvent event;
  if (word == "key") return ParseKey(rest);
  if (word == "keys") {
    // Keys typed ahead, all waiting before the editor reads the first.
    std::string_view names = rest;
    // Blanks separate key names and repeated blanks are skipped. The first bad name stops the
    // line, returning that key's own error.
    while (!names.empty()) {
      const auto [name, others] = SplitWord(names);
      names = others;
      if (name.empty()) continue;
      ScriptLine key = ParseKey(name);
      if (!key.event) return key;
      event.keys.insert(event.keys.end(), key.event->keys.begin(), key.event->keys.end());
    }
    if (event.keys.empty()) return Error("keys needs key names");
    return Event(event);
  }
  // The whole rest, blanks included, is converted; each resulting byte becomes one key in order.
  if (word == "type") {
    const std::optional<std::string> text = Utf8ToCp437(rest);
    if (!text) return Error("type text has a character outside code page 437");
    event.keys.assign(text->begin(), text->end());
    return Event(event);
  }
  if (word == "move") return ParsePair(ScriptEventKind::Move, word, rest, -kLargestCoordinate);
  if (word == "at") return ParsePair(ScriptEventKind::At, word, rest, 0);
  if (word == "pointer") return ParsePair(ScriptEventKind::Pointer, word, rest, -kLargestCoordinate);
  if (word == "click") return ParseButton(ScriptEventKind::Click, rest);
  if (word == "press") return ParseButton(ScriptEventKind::Press, rest);
  if (word == "release") return ParseButton(ScriptEventKind::Release, rest);
  if (word == "wait") {
    const std::optional<int> milliseconds = ParseInt(rest, 0, kLongestWait);
    if (!milliseconds) return Error("wait needs milliseconds from 0 to " + std::to_string(kLongestWait));
    event.kind = ScriptEventKind::Wait;
    event.milliseconds = *milliseconds;
    return Event(event);
  }
  // The file name is the rest of the line as it stands, so it may contain spaces.
  if (word == "screenshot") {
    if (rest.empty()) return Error("screenshot needs a file name");
    event.kind = ScriptEventKind::Screenshot;
    event.path = std::string(rest);
    return Event(event);
  }
  if (word == "close") {
    if (!rest.empty()) return Error("close takes no argument");
    event.kind = ScriptEventKind::Close;
    return Event(event);
  }
  return Error("unknown event '" + std::string(word) + "'");
}

// lineNumber_ counts every line read, blank and comment lines included, so error numbers match the
// file. An empty Result with no error means the stream ended; an error ends the call at once.
ScriptReader::Result ScriptReader::Next() {
  std::string line;
  while (std::getline(in_, line)) {
    ++lineNumber_;
    ScriptLine parsed = ParseScriptLine(line);
    if (!parsed.error.empty()) {
      return {std::nullopt, "script line " + std::to_string(lineNumber_) + ": " + parsed.error};
    }
    if (parsed.event) return {std::move(parsed.event), {}};
  }
  return {};
}

}  // namespace pondra
