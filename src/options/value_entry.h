#pragma once
// Showing a value on the message line and letting the user edit it: the entry operations
// of the option menus.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/numbers.h"

namespace pondra {

struct Editor;

// A real with exactly three decimals and no leading blanks: 1 gives "1.000".
std::string FormatReal(Extended value);

// A real as typed: optional leading blanks, an optional sign, digits, and a decimal
// point followed by digits; nothing else, and a finite value.
std::optional<Extended> ParseReal(std::string_view text);
// A 16-bit integer as typed: optional leading blanks, an optional sign and digits.
std::optional<std::int16_t> ParseInteger(std::string_view text);

// Shows the prompt and edits a copy of the value on the next row, up to 255 characters
// (or maxLength, when that is more). Enter stores the text cut to maxLength; Esc sets
// cancelled and keeps the value.
void EditString(Editor& editor, std::string_view prompt, std::string& value, std::size_t maxLength,
                bool& cancelled);
// The same for a length the file writes in an argument (Unitlength, Linewidth): one that
// TeX would not read back as it is written (a lone brace, a %, a backslash at its end)
// says "Error, ENTER !" with the cause below, keeps the value and sets cancelled.
void EditLength(Editor& editor, std::string_view prompt, std::string& value, std::size_t maxLength,
                bool& cancelled);
// The same for numbers, shown as FormatReal or in plain decimal. A text that is no
// number of the type says "Error, ENTER !", keeps the value and sets cancelled. The
// message area is cleared afterwards.
void EditReal(Editor& editor, std::string_view prompt, Extended& value, bool& cancelled);
void EditInteger(Editor& editor, std::string_view prompt, std::int16_t& value, bool& cancelled);

}  // namespace pondra
