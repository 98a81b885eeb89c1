#pragma once
// The words of a picture file: the commands of the picture environment and the comment
// commands of the editor's settings, shared by the writer and the reader so that the
// names written and read are one set.

#include <array>
#include <cstdint>
#include <string_view>

namespace pondra {

struct Keyword {
  std::string_view name;
  std::uint8_t kind;  // an ObjectKind, or one of the markers below
};

// Kind bytes of keywords that make no object of their own.
inline constexpr std::uint8_t kBeginMarker = 12;
inline constexpr std::uint8_t kEndMarkerKind = 13;
inline constexpr std::uint8_t kCommentEndMarker = 14;
inline constexpr std::uint8_t kPutMarker = 15;
inline constexpr std::uint8_t kOptionMarker = 16;

// Entries 0-19 are the object range, 20-34 the option range.
enum KeywordIndex : int {
  kMakebox = 0,
  kFramebox = 1,
  kDashbox = 2,
  kRule = 3,
  kEmline = 4,
  kEmlineComment = 5,
  kLine = 6,
  kVector = 7,
  kVectorComment = 8,
  kBezier = 9,
  kBezierComment = 10,
  kBezvecComment = 11,
  kCircle = 12,
  kCircleComment = 13,
  kOval = 14,
  kPut = 15,
  kBegin = 16,
  kEnd = 17,
  kEndComment = 18,
  kUnknownObject = 19,
  kUnitlength = 20,
  kSpecial = 21,
  kOn = 22,
  kOff = 23,
  kGrade = 24,
  kEmlines = 25,
  kBeziermacro = 26,
  kReduce = 27,
  kSnapping = 28,
  kQuality = 29,
  kGraddiff = 30,
  kSnapasp = 31,
  kZoom = 32,
  kLinethickness = 33,
  kUnknownOption = 34,
};

const std::array<Keyword, 35>& KeywordTable();

// pict2e's words, outside the table whose layout older files fix: its straight lines and
// vectors, and the value of %\emlines that names the mode.
inline constexpr std::string_view kPict2eLine = "\\Line";
inline constexpr std::string_view kPict2eVector = "\\Vector";
inline constexpr std::string_view kPict2eMode = "\\pict";

struct KeywordMatch {
  int index;
  std::uint8_t kind;
};

// The first entry of the range equal to the token (exactly, with case); unknown tokens,
// and the empty one, give entry 19 with kind byte 6 (Verbatim) in the object range and
// entry 34 with kind byte 7 (Put) in the option range.
KeywordMatch LookupKeyword(std::string_view token, bool optionRange);

}  // namespace pondra
