#pragma once
// The words of a picture file: the commands of the picture environment and the comment
// commands of the editor's settings, shared by the writer and the reader so that the
// names written and read are one set.

#include <array>
#include <string_view>


namespace pondra {

// The keywords by name, in two ranges: the commands of the picture's objects, read
// inside the picture environment, and the settings and preamble lines, read before it.
enum KeywordIndex : int {
  // Objects.
  kMakebox,
  kFramebox,
  kDashbox,
  kRule,
  kEmline,
  kEmlineComment,
  kLine,
  kVector,
  kVectorComment,
  kBezier,
  kBezierComment,
  kBezvecComment,
  kCircle,
  kCircleComment,
  kOval,
  kPut,
  kBegin,
  kEnd,
  kEndComment,
  kUnknownObject,  // a command no keyword names, in either range
  // Settings and preamble.
  kUnitlength,
  kSpecial,
  kOn,
  kOff,
  kGrade,
  kEmlines,
  kBeziermacro,
  kReduce,
  kSnapping,
  kQuality,
  kGraddiff,
  kSnapasp,
  kZoom,
  kLinethickness,
  kUnknownOption,  // before the picture, a line that starts with no command at all
  kKeywordCount,
};

enum class KeywordRange { Objects, Options };

struct Keyword {
  KeywordIndex index;
  std::string_view name;
};

inline constexpr std::array<Keyword, kKeywordCount> kKeywords = {{
    {kMakebox, "\\makebox"},
    {kFramebox, "\\framebox"},
    {kDashbox, "\\dashbox"},
    {kRule, "\\rule"},
    {kEmline, "\\emline"},
    {kEmlineComment, "%\\emline"},
    {kLine, "\\line"},
    {kVector, "\\vector"},
    {kVectorComment, "%\\vector"},
    {kBezier, "\\bezier"},
    {kBezierComment, "%\\bezier"},
    {kBezvecComment, "%\\bezvec"},
    {kCircle, "\\circle"},
    {kCircleComment, "%\\circle"},
    {kOval, "\\oval"},
    {kPut, "\\put"},
    {kBegin, "\\begin"},
    {kEnd, "\\end"},
    {kEndComment, "%\\end"},
    {kUnknownObject, ""},
    {kUnitlength, "\\unitlength"},
    {kSpecial, "\\special"},
    {kOn, "\\on"},
    {kOff, "\\off"},
    {kGrade, "%\\grade"},
    {kEmlines, "%\\emlines"},
    {kBeziermacro, "%\\beziermacro"},
    {kReduce, "%\\reduce"},
    {kSnapping, "%\\snapping"},
    {kQuality, "%\\quality"},
    {kGraddiff, "%\\graddiff"},
    {kSnapasp, "%\\snapasp"},
    {kZoom, "%\\zoom"},
    {kLinethickness, "\\linethickness"},
    {kUnknownOption, ""},
}};

// Each row stands at its own index, so that a name looked up by index is its own.
constexpr bool RowsInIndexOrder() {
  for (std::size_t row = 0; row < kKeywords.size(); ++row) {
    if (kKeywords[row].index != static_cast<KeywordIndex>(row)) return false;
  }
  return true;
}
static_assert(RowsInIndexOrder(), "every keyword row stands at its own index");

inline const Keyword& KeywordOf(KeywordIndex index) { return kKeywords[static_cast<std::size_t>(index)]; }

// pict2e's words, outside the table whose layout older files fix: its straight lines and
// vectors, and the value of %\emlines that names the mode.
inline constexpr std::string_view kPict2eLine = "\\Line";
inline constexpr std::string_view kPict2eVector = "\\Vector";
inline constexpr std::string_view kPict2eMode = "\\pict";

// The keyword of the range named by the token (exactly, with case). A token that no
// keyword of the range names is kUnknownObject, in either range; the empty token is
// kUnknownObject among the objects and kUnknownOption before the picture.
KeywordIndex LookupKeyword(std::string_view token, KeywordRange range);

}  // namespace pondra
