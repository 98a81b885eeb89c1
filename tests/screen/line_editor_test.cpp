#include "screen/line_editor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "platform/png_file.h"
#include "screen/message_line.h"
#include "support/editor_fixture.h"

namespace pondra {
namespace {

// In the message area of a 640-pixel-wide screen a row holds 18 characters.
constexpr std::size_t kRowCharacters = 18;

// The message area as the user should see it: the prompt and the text below it, cut into
// rows. Written by the message line, which never goes through the line editor.
std::vector<std::uint8_t> ExpectedScreen(const std::string& prompt, const std::string& text) {
  testing::EditorStage stage;
  StartUp(*stage.editor);
  ShowMessage(*stage.editor, prompt);
  for (std::size_t at = 0; at < text.size(); at += kRowCharacters) {
    ShowMessage(*stage.editor, text.substr(at, kRowCharacters));
  }
  return stage.platform->Graphics().Pixels();
}

struct EditCase {
  const char* what;
  std::string before;
  std::size_t maxLength;
  std::string script;
  std::string after;
  bool cancelled;
  bool mouse = true;
};

std::string Repeat(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line + "\n";
  return lines;
}

// Runs each case after the prompt "Name:" and checks the text, the cancel flag and every
// pixel of the screen: old characters erased, the tail redrawn in place, the cursor gone.
TEST(LineEditorTest, EditsEndWithTheTextOnTheScreenAsReturned) {
  const std::string twenty = "abcdefghijklmnopqrst";
  const EditCase cases[] = {
      {"opens on the first character", "bc", 20, "type a\nkey Enter", "abc", false},
      {"empty stays empty", "", 20, "key Enter", "", false},
      {"backspace at the start", "abc", 20, "key Backspace\nkey Enter", "abc", false},
      {"backspace", "abc", 20, "key Right\nkey Right\nkey Backspace\nkey Enter", "ac", false},
      {"delete at the start", "abc", 20, "key Delete\nkey Enter", "bc", false},
      // Erasing the last character leaves no tail to draw in the drawing colour again.
      {"delete the last character", "abc", 20, "key Right\nkey Right\nkey Delete\ntype d\nkey Enter", "abd", false},
      {"backspace at the end", "abc", 20, Repeat("key Right", 3) + "key Backspace\nkey Enter", "ab", false},
      {"delete behind the end", "ab", 20, "key Right\nkey Right\nkey Delete\nkey Enter", "ab", false},
      {"right stops behind the end", "ab", 20, Repeat("key Right", 5) + "type c\nkey Enter", "abc", false},
      {"left at the start", "ab", 20, "key Left\ntype x\nkey Enter", "xab", false},
      {"left", "abc", 20, "key Right\nkey Right\nkey Left\ntype X\nkey Enter", "aXbc", false},
      {"up and down mean nothing", "ab", 20, "key Up\nkey Down\ntype x\nkey Enter", "xab", false},
      {"overwrite replaces, then appends", "ab", 20, "key Insert\ntype wxyz\nkey Enter", "wxyz", false},
      {"overwrite within", "abc", 20, "key Insert\nkey Right\ntype X\nkey Enter", "aXc", false},
      {"insert again", "abc", 20, "key Insert\nkey Insert\ntype X\nkey Enter", "Xabc", false},
      {"insert at the maximum", "ab", 3, "type xyz\nkey Enter", "xab", false},
      {"insert into a full text", "abc", 3, "key Right\ntype x\nkey Enter", "abc", false},
      {"overwrite a full text", "abc", 3, "key Insert\ntype xy\nkey Enter", "xyc", false},
      {"overwrite behind a full text", "abc", 3, "key Insert\n" + Repeat("key Right", 3) + "type d\nkey Enter",
       "abc", false},
      {"German letters", "", 20, "type \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F\nkey Enter",
       "\x84\x94\x81\x8E\x99\x9A\xE1", false},
      {"other codes", "ab", 20,
       "key code 7\nkey code 31\nkey code 127\nkey code 128\nkey code 200\nkey code 255\nkey Tab\nkey Enter", "ab",
       false},
      // Extended keys whose codes equal Enter, Esc or Backspace are no such keys.
      {"other extended keys", "ab", 20, "key ext 13\nkey ext 27\nkey ext 8\nkey ext 71\ntype x\nkey Enter", "xab",
       false},
      {"end, then type", "abc", 20, "key End\ntype d\nkey Enter", "abcd", false},
      {"home after end", "abc", 20, "key End\nkey Home\ntype x\nkey Enter", "xabc", false},
      {"home and end across rows", twenty, 40, "key End\ntype u\nkey Home\ntype 0\nkey Enter", "0" + twenty + "u",
       false},
      {"Ctrl+U clears the proposal", "abc", 20, "key Right\nkey Ctrl+U\ntype new\nkey Enter", "new", false},
      {"Ctrl+U clears two rows", twenty + "uvw", 40, "key End\nkey Ctrl+U\nkey Enter", "", false},
      {"Esc keeps the edits", "abc", 20, "type x\nkey Delete\nkey Esc", "xbc", true},
      {"left click confirms", "abc", 20, "type x\nclick left", "xabc", false},
      {"right click cancels", "abc", 20, "type x\nclick right", "xabc", true},
      {"clicks without a mouse", "abc", 20, "click right\nclick left\ntype x\nkey Enter", "xabc", false, false},
      // Rows of 18 characters: typing past the row's end goes on at the start of the next.
      {"typing wraps", "", 40, "type " + twenty + "u\nkey Enter", twenty + "u", false},
      {"inserting shifts the tail over the row end", twenty, 40, "type 12\nkey Enter", "12" + twenty, false},
      // From the start of the second row the left arrow goes to the last cell of the first.
      {"left at a row start", twenty, 40, Repeat("key Right", 18) + "key Left\ntype X\nkey Enter",
       "abcdefghijklmnopqXrst", false},
      {"backspace over the row end", twenty, 40, Repeat("key Right", 19) + "key Backspace\nkey Backspace\nkey Enter",
       "abcdefghijklmnopqt", false},
      {"delete pulls the next row back", twenty, 40, Repeat("key Right", 17) + "key Delete\nkey Enter",
       "abcdefghijklmnopqst", false},
      {"overwrite across the row end", twenty, 40,
       "key Insert\n" + Repeat("key Right", 17) + "type XYZW\nkey Enter", "abcdefghijklmnopqXYZW", false},
  };
  for (const EditCase& c : cases) {
    testing::EditorStage stage(c.script, {}, c.mouse);
    Editor& editor = *stage.editor;
    StartUp(editor);
    ShowMessage(editor, "Name:");
    std::string text = c.before;
    bool cancelled = !c.cancelled;
    EditLine(editor, editor.messageRow, text, c.maxLength, cancelled);
    EXPECT_EQ(text, c.after) << c.what;
    EXPECT_EQ(cancelled, c.cancelled) << c.what;
    EXPECT_EQ(editor.messageRow, 12) << c.what;
    const Raster& screen = stage.platform->Graphics();
    EXPECT_EQ(screen.GetWriteMode(), WriteMode::Copy) << c.what;
    EXPECT_EQ(screen.Colour(), editor.layout.drawColor) << c.what;
    EXPECT_TRUE(screen.Pixels() == ExpectedScreen("Name:", c.after)) << c.what;
  }
}

// Row width follows the viewport: w = right minus left edge, and a row ends at the last
// whole cell that starts no further right than w - 8 (w div 8 cells).
TEST(LineEditorTest, RowsHoldAsManyCellsAsTheViewportWidthAllows) {
  struct WidthCase {
    int width;
    int cells;
  };
  const std::string text = "abcdefghijklmnopqrstuvwxyz";
  for (const WidthCase c : {WidthCase{147, 18}, WidthCase{40, 5}, WidthCase{47, 5}, WidthCase{48, 6}}) {
    testing::EditorStage stage("key Enter");
    StartUp(*stage.editor);
    Raster& screen = stage.platform->Graphics();
    screen.SetViewport(491, 10, 491 + c.width, 191, true);
    struct Written {
      int x, y;
      std::string text;
    };
    std::vector<Written> written;
    screen.SetTextObserver([&](int x, int y, int colour, std::string_view s) {
      if (colour != 0) written.push_back({x, y, std::string(s)});
    });
    std::string edited = text;
    bool cancelled = true;
    EditLine(*stage.editor, 7, edited, 40, cancelled);
    ASSERT_EQ(written.size(), text.size()) << c.width;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int column = static_cast<int>(i) % c.cells;
      const int row = static_cast<int>(i) / c.cells;
      EXPECT_EQ(written[i].text, text.substr(i, 1));
      EXPECT_EQ(written[i].x, 491 + 8 * column) << c.width << ": " << text[i];
      EXPECT_EQ(written[i].y, 10 + 7 + 12 * row) << c.width << ": " << text[i];
    }
  }
}

// The cursor is a 9-pixel line on the pixel row under its cell; a screenshot taken while
// the editor waits shows where it is.
TEST(LineEditorTest, TheCursorLineSitsUnderItsCell) {
  struct CursorCase {
    std::string keys;
    int cx;
    int cy;  // of the cell, in the message area
  };
  const CursorCase cases[] = {
      {"", 0, 12},  // the first character, not the end of the text
      {"key Right\n", 8, 12},
      {Repeat("key Right", 17), 136, 12},
      {Repeat("key Right", 18), 0, 24},
      {Repeat("key Right", 18) + "key Left\n", 136, 12},
      {Repeat("key Right", 25), 24, 24},  // one behind the last character, and no further
      {"type xyz\n", 24, 12},
      {"key Delete\n", 0, 12},
  };
  const std::string shot = ::testing::TempDir() + "pondra_line_editor_cursor.png";
  for (const CursorCase& c : cases) {
    testing::EditorStage stage(c.keys + "screenshot " + shot + "\nkey Enter\n");
    StartUp(*stage.editor);
    ShowMessage(*stage.editor, "Name:");
    std::string text = "abcdefghijklmnopqrstu";
    bool cancelled = false;
    EditLine(*stage.editor, stage.editor->messageRow, text, 40, cancelled);
    const std::optional<IndexedImage> image = ReadPng(shot);
    ASSERT_TRUE(image) << c.keys;
    // The message area starts at (491, 10); the lines under the two rows of cells.
    for (const int cy : {12, 24}) {
      const int y = 10 + cy + 8;
      std::vector<int> lit;
      for (int x = 491; x <= 638; ++x) {
        if (image->pixels[static_cast<std::size_t>(y * image->width + x)] != 0) lit.push_back(x - 491);
      }
      std::vector<int> expected;
      if (cy == c.cy) {
        for (int x = c.cx; x <= c.cx + 8; ++x) expected.push_back(x);
      }
      EXPECT_EQ(lit, expected) << c.keys << "row " << cy;
    }
    std::remove(shot.c_str());
  }
}

}  // namespace
}  // namespace pondra
