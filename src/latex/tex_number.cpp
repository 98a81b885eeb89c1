/*
 * Reads TeX numbers a character at a time: StartsTexNumber checks whether a text can open one,
 * TexNumberReader moves from sign to whole part to fraction and passes each character it accepts
 * on to its value, and ReadTexNumber and PlainTexNumber take the longest prefix it accepts.
 */
#include "latex/tex_number.h"

#include <climits>

#include "latex/latex_scanner.h"

namespace pondra {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool StartsTexNumber(std::string_view text) {
  // A minus opens a number whatever follows; whether any digits came is reported separately.
  if (text.starts_with('-')) return true;
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.starts_with('.')) text.remove_prefix(1);
  return !text.empty() && IsDigit(text.front());
}

bool TexNumberReader::Take(char c) {
  switch (part_) {
    case Part::Sign:
      part_ = Part::Whole;
      if (c == '+') return true;  // changes nothing
      if (c == '-') {
        value_.Take(c);
        return true;
      }
      // Any other first character is judged as the whole part's first.
      [[fallthrough]];
    case Part::Whole:
      if (c == '.') {
        part_ = Part::Fraction;
        value_.Take(c);
        return true;
      }
      if (!IsDigit(c)) return false;
      digits_ = true;
      value_.Take(c);
      return true;
    case Part::Fraction:
      if (!IsDigit(c)) return false;
      digits_ = true;
      if (decimalsRead_ < INT_MAX) ++decimalsRead_;
      // Trailing zeros don't count: "1.250" reads three fraction digits but leaves decimals_ at 2.
      if (c != '0') decimals_ = decimalsRead_;
      value_.Take(c);
      return true;
  }
  return false;
}

std::optional<TexNumber> ReadTexNumber(std::string_view text) {
  if (!StartsTexNumber(text)) return std::nullopt;
  TexNumberReader reader;
  std::size_t length = 0;
  while (length < text.size() && reader.Take(text[length])) ++length;
  return TexNumber{.value = reader.Value(), .length = length, .digits = reader.HasDigits()};
}

std::optional<Extended> PlainTexNumber(std::string_view text) {
  while (!text.empty() && IsTexBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTexBlank(text.back())) text.remove_suffix(1);
  const std::optional<TexNumber> number = ReadTexNumber(text);
  // A bare sign or point, or anything after the number such as "3pt", is refused.
  if (!number || !number->digits || number->length != text.size()) return std::nullopt;
  return number->value;
}

}  // namespace pondra
