#pragma once
// The editor's characters are code page 437; scripts, logs and the window's text input
// speak UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pondra {

std::optional<std::uint8_t> UnicodeToCp437(char32_t point);
// Nothing when the text is not UTF-8 or holds a character code page 437 lacks.
std::optional<std::string> Utf8ToCp437(std::string_view text);
std::string Cp437ToUtf8(std::string_view text);

}  // namespace pondra
