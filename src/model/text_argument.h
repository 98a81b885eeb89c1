#pragma once
// A text as the one argument in braces that the file writes it as: TeX must read it back
// as exactly that argument, or the picture's file no longer reads, in Pondra or LaTeX.

#include <optional>
#include <string_view>

namespace pondra {

// Why TeX would not read the typed text back as one argument, in the words the message
// area shows; nothing when it would. A backslash takes the character after it as it is
// (\{, \}, \% and \\ are fine); an unescaped brace must be matched, an unescaped % would
// turn the rest of the line into a comment, and a backslash at the end would take the
// closing brace with it. Everything else (# $ & ~ ^ _) is TeX's business, not the file's.
std::optional<std::string_view> TextRefusal(std::string_view text);

}  // namespace pondra
