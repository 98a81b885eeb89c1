/*
 * Converts between UTF-8 text and code page 437 bytes. Bytes below 0x80 stand for themselves, and
 * the upper 128 bytes go through one table both ways: indexed by the byte minus 0x80 to decode,
 * searched to encode. Utf8ToCp437 decodes each sequence with NextCodePoint and encodes it with
 * UnicodeToCp437, and it fails as a whole on the first bad sequence or missing character.
 * Cp437ToUtf8 cannot fail, since every byte has an entry, and it writes each point with
 * AppendUtf8.
 */
#include "platform/cp437.h"

#include <array>

namespace pondra {
namespace {

// The upper half of code page 437, as Unicode code points.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Writes one to three bytes, which is enough because every table entry is below 0x10000. For
// example, 0x00E9 becomes 0xC3 (0xC0 | 0xE9 >> 6 = 3) and then 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out.push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (point >> 6)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i; nothing for a malformed one.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
  // Reads text[i] unchecked, so the caller must keep i below the size; the loop in Utf8ToCp437
  // does.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t point = 0;
  if (lead < 0x80) {
    point = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    point = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // The lead and its extra bytes must all fit: with i on the last byte and one extra byte needed,
  // size - i is 1 and the cut sequence is refused.
  if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds its low six bits below those gathered so far.
    point = (point << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return point;
}

}  // namespace

std::optional<std::uint8_t> UnicodeToCp437(char32_t point) {
  if (point < 0x80) return static_cast<std::uint8_t>(point);
  // The table has 128 entries, so this search stays short; the first match gives the byte.
  for (std::size_t k = 0; k < kUpperHalf.size(); ++k) {
    if (kUpperHalf[k] == point) return static_cast<std::uint8_t>(0x80 + k);
  }
  return std::nullopt;
}

std::optional<std::string> Utf8ToCp437(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::optional<char32_t> point = NextCodePoint(text, i);
    // Any failure drops the partial output, so a caller gets all the text or nothing.
    if (!point) return std::nullopt;
    const std::optional<std::uint8_t> code = UnicodeToCp437(*point);
    if (!code) return std::nullopt;
    out.push_back(static_cast<char>(*code));
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // Here code - 0x80 lies in 0 to 127 and always indexes the table.
    AppendUtf8(out, code < 0x80 ? char32_t{code} : kUpperHalf[code - 0x80u]);
  }
  return out;
}

}  // namespace pondra
