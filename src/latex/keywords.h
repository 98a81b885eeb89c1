#pragma once
// The words of a picture file: the commands of the picture environment and the comment
// commands of the editor's settings, shared by the writer and the reader so that the
// names written and read are one set.

#include <array>
#include <string_view>

#include "model/picture_object.h"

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
  ObjectKind kind;  // the object the keyword starts; Verbatim for a keyword that makes none
};

inline constexpr std::array<Keyword, kKeywordCount> kKeywords = {{
    {kMakebox, "\\makebox", ObjectKind::Text},
    {kFramebox, "\\framebox", ObjectKind::Box},
    {kDashbox, "\\dashbox", ObjectKind::Box},
    {kRule, "\\rule", ObjectKind::Box},
    {kEmline, "\\emline", ObjectKind::Line},
    {kEmlineComment, "%\\emline", ObjectKind::Line},
    {kLine, "\\line", ObjectKind::Line},
    {kVector, "\\vector", ObjectKind::Vector},
    {kVectorComment, "%\\vector", ObjectKind::Vector},
    {kBezier, "\\bezier", ObjectKind::Bezier},
    {kBezierComment, "%\\bezier", ObjectKind::Bezier},
    {kBezvecComment, "%\\bezvec", ObjectKind::BezierVector},
    {kCircle, "\\circle", ObjectKind::Circle},
    {kCircleComment, "%\\circle", ObjectKind::Circle},
    {kOval, "\\oval", ObjectKind::Oval},
    {kPut, "\\put", ObjectKind::Put},
    {kBegin, "\\begin", ObjectKind::Verbatim},
    {kEnd, "\\end", ObjectKind::Verbatim},
    {kEndComment, "%\\end", ObjectKind::Verbatim},
    {kUnknownObject, "", ObjectKind::Verbatim},
    {kUnitlength, "\\unitlength", ObjectKind::Verbatim},
    {kSpecial, "\\special", ObjectKind::Verbatim},
    {kOn, "\\on", ObjectKind::Verbatim},
    {kOff, "\\off", ObjectKind::Verbatim},
    {kGrade, "%\\grade", ObjectKind::Verbatim},
    {kEmlines, "%\\emlines", ObjectKind::Verbatim},
    {kBeziermacro, "%\\beziermacro", ObjectKind::Verbatim},
    {kReduce, "%\\reduce", ObjectKind::Verbatim},
    {kSnapping, "%\\snapping", ObjectKind::Verbatim},
    {kQuality, "%\\quality", ObjectKind::Verbatim},
    {kGraddiff, "%\\graddiff", ObjectKind::Verbatim},
    {kSnapasp, "%\\snapasp", ObjectKind::Verbatim},
    {kZoom, "%\\zoom", ObjectKind::Verbatim},
    {kLinethickness, "\\linethickness", ObjectKind::Verbatim},
    {kUnknownOption, "", ObjectKind::Verbatim},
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
