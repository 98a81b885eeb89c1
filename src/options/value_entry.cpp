/*
 * Formats and parses the numbers and text of the option prompts and runs their edits on the
 * message line. EditString is the base. EditLength adds a check of the text, while EditReal and
 * EditInteger go through EditNumber, which shows the formatted value, parses the edited text and
 * acknowledges an error when parsing fails.
 */
#include "options/value_entry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "editor/editor.h"
#include "model/bounded_string.h"
#include "model/text_argument.h"
#include "screen/line_editor.h"
#include "screen/message_line.h"

namespace pondra {
namespace {

// The editable width never falls below this, even for short fields; Bounded cuts the stored text
// afterwards.
constexpr std::size_t kEntryLength = 255;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Leading blanks and a sign taken off; the sign is kept apart.
std::string_view Unsigned(std::string_view text, bool& negative) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // Only '-' sets negative, and a '+' is simply stripped. Only spaces are skipped, not tabs.
  negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return text;
}

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

// Edits the number's text; nothing when the text was cancelled or is no number.
template <typename Number, typename Parse>
void EditNumber(Editor& editor, std::string_view prompt, Number& value, std::string shown, Parse parse,
                bool& cancelled) {
  EditString(editor, prompt, shown, kEntryLength, cancelled);
  if (!cancelled) {
    if (const auto parsed = parse(shown)) {
      // On a parse failure the value stays as it was and cancelled is set, so callers treat it
      // like Esc.
      value = *parsed;
    } else {
      AcknowledgeError(editor);
      cancelled = true;
    }
  }
  ShowMessage(editor, "");
}

}  // namespace

std::string FormatReal(Extended value) {
  // Measured first: a value read from a damaged options file may have thousands of digits.
  const int length = std::snprintf(nullptr, 0, "%.3Lf", value);
  // A negative return is snprintf's encoding error.
  if (length < 0) return "0.000";
  // One more byte for the terminator snprintf writes, removed by pop_back.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.3Lf", value);
  text.pop_back();
  return text;
}

std::optional<Extended> ParseReal(std::string_view text) {
  bool negative = false;
  const std::string_view digits = Unsigned(text, negative);
  const std::size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  // The whole part needs at least one digit, and a point needs digits after it, so ".5" and "5."
  // both fail. "  -3.25" gives digits "3.25", whole "3", fraction "25", and returns -3.25.
  if (!AllDigits(whole)) return std::nullopt;
  if (point != std::string_view::npos && !AllDigits(digits.substr(point + 1))) return std::nullopt;
  const std::string plain(digits);
  Extended value = std::strtold(plain.c_str(), nullptr);
  // A long enough run of digits overflows to infinity and is refused here.
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<std::int16_t> ParseInteger(std::string_view text) {
  bool negative = false;
  const std::string_view digits = Unsigned(text, negative);
  if (!AllDigits(digits)) return std::nullopt;
  long value = 0;
  for (const char digit : digits) {
    value = value * 10 + (digit - '0');
    // Stops as soon as the magnitude passes 32768, which only -32768 may reach; the range check
    // below then refuses a positive 32768.
    if (value > std::numeric_limits<std::int16_t>::max() + 1L) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

void EditString(Editor& editor, std::string_view prompt, std::string& value, std::size_t maxLength,
                bool& cancelled) {
  ShowMessage(editor, prompt);
  std::string text = value;
  // Typing more than maxLength is allowed when the width is larger, but only the first maxLength
  // characters are kept.
  EditLine(editor, editor.messageRow, text, std::max(kEntryLength, maxLength), cancelled);
  if (!cancelled) value = Bounded(text, maxLength);
}

void EditLength(Editor& editor, std::string_view prompt, std::string& value, std::size_t maxLength,
                bool& cancelled) {
  std::string text = value;
  EditString(editor, prompt, text, maxLength, cancelled);
  // Unchanged text is kept without the check, so a value already stored is not refused again.
  if (cancelled || text == value) return;
  if (const std::optional<std::string_view> refusal = TextRefusal(text)) {
    AcknowledgeError(editor, Failure{.message = std::string(*refusal), .cause = std::string(*refusal)});
    ShowMessage(editor, "");
    cancelled = true;
    return;
  }
  value = text;
}

void EditReal(Editor& editor, std::string_view prompt, Extended& value, bool& cancelled) {
  EditNumber(editor, prompt, value, FormatReal(value), ParseReal, cancelled);
}

void EditInteger(Editor& editor, std::string_view prompt, std::int16_t& value, bool& cancelled) {
  EditNumber(editor, prompt, value, std::to_string(value), ParseInteger, cancelled);
}

}  // namespace pondra
