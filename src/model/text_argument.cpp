/*
 * Scans the text once, skipping the character after each backslash and counting unescaped brace
 * depth; the first problem met is returned.
 */
#include "model/text_argument.h"

namespace pondra {

std::optional<std::string_view> TextRefusal(std::string_view text) {
  int depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    switch (text[at]) {
      case '\\':
        if (at + 1 == text.size()) return "A \\ ends the text";
        ++at;
        break;
      case '%':
        return "Write % as \\%";
      case '{':
        ++depth;
        break;
      case '}':
        // "}{" is refused here, though its braces balance.
        if (--depth < 0) return "A } closes nothing";
        break;
      default:
        break;
    }
  }
  if (depth > 0) return "A { is not closed";
  return std::nullopt;
}

}  // namespace pondra
