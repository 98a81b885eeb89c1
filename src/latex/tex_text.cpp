/*
 * Scans TeX text with plain character loops and keeps no state between calls. GroupEnd finds where
 * a bracketed group closes, and PairsAhead, ArgumentsSize and GroupOverLines build on it to
 * measure what opens a text. The other functions test one line: whether a brace stays open past
 * it, whether \end{picture} or \begin{picture} stands there, whether pairs or a length read as
 * plain numbers, and what trails a setting.
 */
#include "latex/tex_text.h"

#include <algorithm>
#include <cctype>

#include "latex/latex_scanner.h"

namespace pondra {

// `open` must index the opening character; any opener other than '{' or '[' is closed by ')'. For
// a bracket or parenthesis, braces are counted apart and hide what they hold: in "[a{]}]" from 0
// the ']' at 3 is skipped and 6 is returned.
std::size_t GroupEnd(std::string_view text, std::size_t open) {
  const char opening = text[open];
  const char closing = opening == '{' ? '}' : opening == '[' ? ']' : ')';
  int depth = 0;
  int braces = 0;
  for (std::size_t at = open; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\\') {
      ++at;
    } else if (opening != '{' && (c == '{' || c == '}')) {
      braces += c == '{' ? 1 : -1;
    } else if (opening != '{' && braces > 0) {
      continue;
    } else if (c == opening) {
      ++depth;
    } else if (c == closing && --depth == 0) {
      return at + 1;
    }
  }
  return std::string_view::npos;
}

// Blanks after the last group stay out: " (1,2)(3,4) x" with most 2 gives " (1,2)(3,4)". A group
// that does not close ends the run at the group before it.
std::string_view PairsAhead(std::string_view text, int most) {
  std::size_t end = 0;
  for (int group = 0; group < most; ++group) {
    const std::size_t open = text.find_first_not_of(kBlanks, end);
    if (open == std::string_view::npos || text[open] != '(') break;
    const std::size_t close = GroupEnd(text, open);
    if (close == std::string_view::npos) break;
    end = close;
  }
  return text.substr(0, end);
}

std::size_t ArgumentsSize(std::string_view text) {
  std::size_t at = 0;
  std::size_t end = 0;
  // `end` moves only past a star or a closed group, so blanks after the last argument are left
  // out: "{a} [b] x" gives 7.
  while (at < text.size()) {
    const char c = text[at];
    if (IsTexBlank(c)) {
      ++at;
      continue;
    }
    if (c == '*') {
      end = ++at;
      continue;
    }
    if (c != '{' && c != '[' && c != '(') break;
    at = GroupEnd(text, at);
    if (at == std::string_view::npos) return text.size();
    end = at;
  }
  return end;
}

bool GroupOverLines(std::string_view rest) {
  const std::size_t open = rest.find_first_not_of(kBlanks);
  return open != std::string_view::npos && rest[open] == '{' && GroupEnd(rest, open) == std::string_view::npos;
}

bool GroupOpenPastLine(std::string_view rest) {
  int depth = 0;
  // Counting stops at the first unescaped '%'. A line such as "}{" ends at depth 0 and reads as
  // closed.
  for (std::size_t at = 0; at < rest.size() && rest[at] != '%'; ++at) {
    if (rest[at] == '\\') {
      ++at;  // an escaped bracket or per cent sign is none
    } else {
      depth += rest[at] == '{' ? 1 : rest[at] == '}' ? -1 : 0;
    }
  }
  return depth > 0;
}

bool EndsPicture(std::string_view text) {
  int depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    // An unescaped '%' starts a comment, and nothing after it counts.
    if (c == '%') return false;
    if (c == '{') ++depth;
    if (c == '}') --depth;
    if (c != '\\') continue;
    if (depth == 0 && text.substr(at).starts_with("\\end")) {
      std::string_view after = text.substr(at + 4);
      // Where only blanks follow, find gives npos and the view empties.
      after.remove_prefix(std::min(after.size(), after.find_first_not_of(kBlanks)));
      if (after.starts_with("{picture}")) return true;
    }
    ++at;  // the character after a backslash is no bracket
  }
  return false;
}

bool TexPairs(std::string_view pairs) {
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto c = static_cast<unsigned char>(pairs[i]);
    const auto before = static_cast<unsigned char>(i > 0 ? pairs[i - 1] : ' ');
    // A letter right after a digit or point is a unit: "(30mm,2)" is TeX's, "(x,1)" is not. The
    // first character is treated as if a blank came before it.
    if (c == '\\' || (std::isalpha(c) != 0 && (std::isdigit(before) != 0 || before == '.'))) return true;
  }
  return false;
}

std::size_t PlainLengthSize(std::string_view text) {
  std::size_t at = text.find_first_not_of(kBlanks);
  if (at == std::string_view::npos) return 0;
  if (text[at] == '+' || text[at] == '-') ++at;
  bool digit = false;
  // Digits and points are taken together; a sign or a point with no digit leaves `digit` false and
  // the result 0.
  while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) != 0 || text[at] == '.')) {
    digit = digit || text[at] != '.';
    ++at;
  }
  while (at < text.size() && IsTexBlank(text[at])) ++at;
  while (at < text.size() && text[at] >= 'a' && text[at] <= 'z') ++at;
  while (at < text.size() && IsTexBlank(text[at])) ++at;
  // For " .25 mm " the number ends at 4, the blank at 5, "mm" at 7 and the last blank at 8, so 8
  // is returned. Only lowercase letters are taken as the unit.
  return digit ? at : 0;
}

bool PlainLength(std::string_view value) {
  const std::size_t size = PlainLengthSize(value);
  return size > 0 && size == value.size();
}

std::optional<std::string> LineEnd(std::string_view rest) {
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(kBlanks)));
  while (!rest.empty() && IsTexBlank(rest.back())) rest.remove_suffix(1);
  // Only a bare "%" passes; "% note" or any other text gives nothing.
  if (rest.empty() || rest == "%") return std::string(rest);
  return std::nullopt;
}

bool BareUnitLength(std::string_view text) {
  return text.starts_with(kUnitLengthWord) &&
         (text.size() == kUnitLengthWord.size() ||
          std::isalpha(static_cast<unsigned char>(text[kUnitLengthWord.size()])) == 0);
}

bool PictureFollows(std::string_view rest) {
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(kBlanks)));
  return rest.starts_with(kBeginPicture);
}

}  // namespace pondra
