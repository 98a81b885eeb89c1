/*
 * Writes messages into the message viewport one row at a time, with editor.messageRow as the
 * shared pen position: each shown row moves it down, and an empty message resets it to zero. Long
 * texts are broken into rows at spaces, and text the area cuts is kept in editor.cutMessage for
 * the status line. The question helpers poll input until an answer arrives. The error reports
 * first move the row down by a gap, then wait for Enter.
 */
#include "screen/message_line.h"

#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "model/bounded_string.h"
#include "screen/pointer_input.h"
#include "screen/screen_layout.h"

namespace pondra {
namespace {

// Each shown row moves messageRow on by this many pixels.
constexpr int kRowHeight = 12;
// Extra space before an error notice, setting it apart from the rows above.
constexpr int kErrorGap = 18;

}  // namespace

void AdvanceMessageRow(Editor& editor, int pixels) {
  // The sum is cast back to 16 bits, so it wraps: 32760 + 12 becomes -32764.
  editor.messageRow = static_cast<std::int16_t>(editor.messageRow + pixels);
}

void ShowMessage(Editor& editor, std::string_view text) {
  Raster& screen = editor.platform.Graphics();
  SelectMessageViewport(screen, editor.layout);
  // The empty text wipes the whole area, restarts at the top row and forgets any cut message.
  if (text.empty()) {
    screen.ClearViewport();
    editor.messageRow = 0;
    editor.cutMessage.clear();
    return;
  }
  const std::string shown = Bounded(text, kTextLength);
  screen.OutText(0, editor.messageRow, shown);
  AdvanceMessageRow(editor, kRowHeight);
  // The status line shows whole what the area cuts at its right edge.
  const Viewport& area = screen.GetViewport();
  // The check measures the full text, not the bounded copy. For example, with 8-pixel characters
  // and an area 200 pixels wide, a 26-character text (208 pixels) is recorded.
  if (static_cast<int>(text.size()) * Raster::kCharSize > area.x2 - area.x1 + 1) editor.cutMessage = shown;
}

void ShowWrappedMessage(Editor& editor, std::string_view text) {
  SelectMessageViewport(editor.platform.Graphics(), editor.layout);
  const Viewport& area = editor.platform.Graphics().GetViewport();
  // The number of characters that fit across the area, at least 1, so even a very narrow area
  // takes one word per row.
  const std::size_t columns = static_cast<std::size_t>(std::max(1, (area.x2 - area.x1 + 1) / Raster::kCharSize));
  std::string row;
  std::string cut;
  const auto flush = [&] {
    if (row.empty()) return;
    ShowMessage(editor, row);
    // ShowMessage records only the row it cut, so the whole text replaces it. cutMessage is not
    // cleared between rows, so once set this holds for later rows too.
    if (!editor.cutMessage.empty()) cut = text;
    row.clear();
  };
  for (std::size_t start = 0; start < text.size();) {
    // find gives npos after the last space; min turns that into the text's end, so the last word
    // is taken whole.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    // Example with 10 columns: the row "draw a" (6) plus " circle" (7) makes 13, which is more
    // than 10. So "draw a" is shown and "circle" starts the next row. A word longer than a row
    // still gets a row of its own.
    if (!row.empty() && row.size() + 1 + word.size() > columns) flush();
    // Runs of spaces give empty words, which are skipped, so rows never get double spaces.
    if (!word.empty()) row += (row.empty() ? "" : " ") + std::string(word);
    start = end + 1;
  }
  flush();
  if (!cut.empty()) editor.cutMessage = cut;
}

bool AskYesNo(Editor& editor, char yes, char no) {
  const int yesKey = UpperCaseKey(static_cast<std::uint8_t>(yes));
  const int noKey = UpperCaseKey(static_cast<std::uint8_t>(no));
  for (;;) {
    // Polls with drawing false, so the movement keys step the pointer by cells and leave the
    // cursor alone.
    const int key = PollInput(editor, false);
    const Answer answer = AnswerOf(key);
    // PollInput upper-cases letters, so 'y' is compared as 'Y'. Confirm is tested before the no
    // key.
    if (answer == Answer::Confirm || key == yesKey) return true;
    if (answer == Answer::Cancel || key == noKey) return false;
  }
}

bool ConfirmUnsavedChanges(Editor& editor, std::string_view question) {
  if (editor.pictureSaved) return true;
  ShowMessage(editor, "Picture not saved!");
  ShowMessage(editor, question);
  if (AskYesNo(editor, 'y', 'n')) return true;
  // Only a no clears the area; on yes the prompts stay for the caller.
  ShowMessage(editor, "");
  return false;
}

// The no character '\0' upper-cases to 0, which equals kNothing. So AskYesNo returns false on
// every idle poll, and the loop checks EndRequested between polls. Esc and the right button only
// loop again.
void WaitForEnter(Editor& editor) {
  // Only Enter answers; a signal that ends the program ends the wait too.
  while (!AskYesNo(editor, kEnterKey, '\0') && !editor.platform.EndRequested()) {
  }
}

void AcknowledgeError(Editor& editor) {
  AdvanceMessageRow(editor, kErrorGap);
  ShowMessage(editor, "Error, ENTER !");
  WaitForEnter(editor);
}

// Same as the plain overload, with the failure's cause shown on the row below the notice.
void AcknowledgeError(Editor& editor, const Failure& failure) {
  AdvanceMessageRow(editor, kErrorGap);
  ShowMessage(editor, "Error, ENTER !");
  ShowMessage(editor, CauseOf(failure));
  WaitForEnter(editor);
}

}  // namespace pondra
