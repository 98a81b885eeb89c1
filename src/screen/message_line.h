#pragma once
// Prompts, questions and reports in the message area, one 12-pixel row at a time.

#include <string_view>

#include "platform/result.h"

namespace pondra {

struct Editor;

// Writes the text as the next message row; the empty text clears the message area.
// The message area stays the viewport.
void ShowMessage(Editor& editor, std::string_view text);
// The text in as many rows as it needs, broken between words so that each row shows whole
// in the area; only a word longer than a row is cut (and the status line shows it whole).
void ShowWrappedMessage(Editor& editor, std::string_view text);
// Waits for the answer: the yes character (any case), Enter or the left button say yes;
// the no character, Esc or the right button say no.
bool AskYesNo(Editor& editor, char yes, char no);
// True at once when the picture has no unsaved changes; otherwise shows "Picture not
// saved!" and the question ("Quit anyway [y/n]?") and returns the answer, clearing the
// message area on no.
bool ConfirmUnsavedChanges(Editor& editor, std::string_view question);
// Waits for Enter or the left button (the answer to "... ENTER !").
void WaitForEnter(Editor& editor);
// Shows "Error, ENTER !" and waits for Enter or the left button; for a failure, its cause
// in a few words on the row below.
void AcknowledgeError(Editor& editor);
void AcknowledgeError(Editor& editor, const Failure& failure);
// Raises the row of the next message, wrapping as a 16-bit number would.
void AdvanceMessageRow(Editor& editor, int pixels);

}  // namespace pondra
