/*
 * Checks ParseScriptLine and ScriptReader. ParseScriptLine turns one line of a headless script
 * into a ScriptEvent or an error message. ScriptReader reads a stream line by line and prefixes
 * errors with the line number. Key and type lines become the byte codes the editor reads, with
 * named extended keys expanded to a 0 and a code and UTF-8 letters turned into code page 437
 * bytes. Mouse, wait, screenshot and close lines fill the event's coordinates, button,
 * milliseconds or path.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pondra {
namespace {

using Keys = std::vector<std::uint8_t>;

TEST(ScriptTest, KeyLinesGiveTheEditorsCodes) {
  struct Case {
    const char* line;
    Keys keys;
  };
  // Key names are case-sensitive, and a single character stands for itself, even a space. keys
  // skips runs of spaces between names, and type keeps each space as code 32.
  const Case cases[] = {
      {"key a", {'a'}},
      {"key #", {'#'}},
      {"key  ", {' '}},
      {"key Enter", {13}},
      {"key Esc", {27}},
      {"key Backspace", {8}},
      {"key Tab", {9}},
      {"key Space", {32}},
      {"key Up", {0, 72}},
      {"key Down", {0, 80}},
      {"key Left", {0, 75}},
      {"key Right", {0, 77}},
      {"key TenUp", {0, 160}},
      {"key TenDown", {0, 164}},
      {"key TenLeft", {0, 115}},
      {"key TenRight", {0, 116}},
      {"key Insert", {0, 82}},
      {"key Delete", {0, 83}},
      {"key F5", {0, 63}},
      {"keys F5 Esc", {0, 63, 27}},
      {"keys a  Enter", {'a', 13}},
      {"key code 7", {7}},
      {"key ext 59", {0, 59}},
      {"key \xC3\xBC", {129}},  // ü
      {"type Hi there", {'H', 'i', ' ', 't', 'h', 'e', 'r', 'e'}},
      {"type \xC3\x84rger \xC3\x9F", {142, 'r', 'g', 'e', 'r', ' ', 225}},
      {"type ", {}},
      {"key Enter\r", {13}},  // a script saved with CR LF line ends
  };
  for (const Case& c : cases) {
    const ScriptLine parsed = ParseScriptLine(c.line);
    // ASSERT, so a failed parse never dereferences the event; its error is printed instead.
    ASSERT_TRUE(parsed.event) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.event->kind, ScriptEventKind::Keys);
    EXPECT_EQ(parsed.event->keys, c.keys) << c.line;
  }
}

TEST(ScriptTest, MouseTimeAndScreenLines) {
  struct Case {
    const char* line;
    ScriptEventKind kind;
    // Fields a line does not set keep these defaults, so each case also checks that unrelated
    // fields stay zero, Left or empty.
    int x = 0, y = 0, milliseconds = 0;
    MouseButton button = MouseButton::Left;
    const char* path = "";
  };
  // A screenshot path runs to the end of the line, spaces included.
  const Case cases[] = {
      {"move 5 -3", ScriptEventKind::Move, 5, -3},
      {"at 100 20", ScriptEventKind::At, 100, 20},
      {"pointer -4 500", ScriptEventKind::Pointer, -4, 500},
      {"click left", ScriptEventKind::Click},
      {"click right", ScriptEventKind::Click, 0, 0, 0, MouseButton::Right},
      {"press right", ScriptEventKind::Press, 0, 0, 0, MouseButton::Right},
      {"release left", ScriptEventKind::Release},
      {"wait 1500", ScriptEventKind::Wait, 0, 0, 1500},
      {"screenshot out dir/a b.png", ScriptEventKind::Screenshot, 0, 0, 0, MouseButton::Left, "out dir/a b.png"},
      {"close", ScriptEventKind::Close},
  };
  for (const Case& c : cases) {
    const ScriptLine parsed = ParseScriptLine(c.line);
    ASSERT_TRUE(parsed.event) << c.line << ": " << parsed.error;
    const ScriptEvent& event = *parsed.event;
    EXPECT_EQ(event.kind, c.kind) << c.line;
    EXPECT_EQ(event.x, c.x) << c.line;
    EXPECT_EQ(event.y, c.y) << c.line;
    EXPECT_EQ(event.milliseconds, c.milliseconds) << c.line;
    EXPECT_EQ(event.button, c.button) << c.line;
    EXPECT_EQ(event.path, c.path) << c.line;
  }
}

TEST(ScriptTest, BlankAndCommentLinesAreIgnored) {
  // A lone CR counts as blank. Comment and blank lines give neither an event nor an error.
  for (const char* line : {"", "   ", "\t", "# key a", "#", "\r"}) {
    const ScriptLine parsed = ParseScriptLine(line);
    EXPECT_FALSE(parsed.event) << line;
    EXPECT_EQ(parsed.error, "") << line;
  }
}

TEST(ScriptTest, MalformedLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Errors quote the offending word. A leading space splits off an empty event name, so " key a"
  // names the event ''.
  const Case cases[] = {
      {"jump 3", "unknown event 'jump'"},
      {"Key a", "unknown event 'Key'"},
      {"key", "unknown key ''"},
      {"key enter", "unknown key 'enter'"},
      {"key ab", "unknown key 'ab'"},
      {"keys", "keys needs key names"},
      {"keys a ab", "unknown key 'ab'"},
      {"key code 256", "key code needs a code from 0 to 255"},
      {"key ext x", "key ext needs a code from 0 to 255"},
      {"key \xE2\x82\xAC", "unknown key '\xE2\x82\xAC'"},
      {"type \xE2\x82\xAC", "type text has a character outside code page 437"},
      {"move 1", "move needs two whole numbers from -32767 to 32767"},
      {"pointer 1 x", "pointer needs two whole numbers from -32767 to 32767"},
      {"move 1 2 3", "move needs two whole numbers from -32767 to 32767"},
      {"at -1 5", "at needs two whole numbers from 0 to 32767"},
      {"click middle", "expected 'left' or 'right', not 'middle'"},
      {"wait -5", "wait needs milliseconds from 0 to 86400000"},
      {"wait", "wait needs milliseconds from 0 to 86400000"},
      {"screenshot", "screenshot needs a file name"},
      {"close now", "close takes no argument"},
      {" key a", "unknown event ''"},
  };
  for (const Case& c : cases) {
    const ScriptLine parsed = ParseScriptLine(c.line);
    EXPECT_FALSE(parsed.event) << c.line;
    EXPECT_EQ(parsed.error, c.error) << c.line;
  }
}

TEST(ScriptTest, ReaderCountsEveryLineInItsErrors) {
  std::istringstream in("# a session\n\nkey a\nwait 10\n\nbogus\nkey b\n");
  ScriptReader reader(in);
  EXPECT_EQ(reader.Next().event->kind, ScriptEventKind::Keys);
  EXPECT_EQ(reader.Next().event->kind, ScriptEventKind::Wait);
  // After a bad line the reader goes on with the next one; at the end of the stream it returns
  // neither event nor error.
  const ScriptReader::Result bad = reader.Next();
  EXPECT_FALSE(bad.event);
  EXPECT_EQ(bad.error, "script line 6: unknown event 'bogus'");
  EXPECT_EQ(reader.Next().event->keys, Keys{'b'});
  const ScriptReader::Result end = reader.Next();
  EXPECT_FALSE(end.event);
  EXPECT_EQ(end.error, "");
}

}  // namespace
}  // namespace pondra
