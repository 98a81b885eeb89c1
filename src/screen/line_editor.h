#pragma once
// Typing and editing one text in place, in cells of 8 pixels on rows 12 pixels apart,
// wrapping at the right edge of the current viewport.

#include <cstddef>
#include <cstdint>
#include <string>

namespace pondra {

struct Editor;

// Edits text at row y of the current viewport (normally the message area), starting with
// the cursor on the first character in insert mode. Enter or the left button ends it;
// Esc or the right button ends it with cancelled set, the edits kept. At maxLength
// further characters are ignored.
void EditLine(Editor& editor, int row, std::string& text, std::size_t maxLength, bool& cancelled);

// The characters the line editor takes: printable ASCII and the German letters of code
// page 437.
bool IsEditableCharacter(std::uint8_t code);

}  // namespace pondra
