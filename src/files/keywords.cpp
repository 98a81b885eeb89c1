/*
 * Holds the keyword table in KeywordIndex order and finds a token by a linear, case-exact search
 * over either its object half or its option half.
 */
#include "files/keywords.h"

namespace pondra {

const std::array<Keyword, 35>& KeywordTable() {
  // Each range ends with an empty name: kind 6 closes the object range, kind 7 the option range.
  static constexpr std::array<Keyword, 35> kTable = {{
      {"\\makebox", 0},        {"\\framebox", 1},      {"\\dashbox", 1},        {"\\rule", 1},
      {"\\emline", 2},         {"%\\emline", 2},       {"\\line", 2},           {"\\vector", 3},
      {"%\\vector", 3},        {"\\bezier", 8},        {"%\\bezier", 8},        {"%\\bezvec", 9},
      {"\\circle", 4},         {"%\\circle", 4},       {"\\oval", 5},           {"\\put", kPutMarker},
      {"\\begin", kBeginMarker}, {"\\end", kEndMarkerKind}, {"%\\end", kCommentEndMarker}, {"", 6},
      {"\\unitlength", kOptionMarker}, {"\\special", kOptionMarker}, {"\\on", kOptionMarker},
      {"\\off", kOptionMarker}, {"%\\grade", kOptionMarker}, {"%\\emlines", kOptionMarker},
      {"%\\beziermacro", kOptionMarker}, {"%\\reduce", kOptionMarker}, {"%\\snapping", kOptionMarker},
      {"%\\quality", kOptionMarker}, {"%\\graddiff", kOptionMarker}, {"%\\snapasp", kOptionMarker},
      {"%\\zoom", kOptionMarker}, {"\\linethickness", kOptionMarker}, {"", 7},
  }};
  return kTable;
}

KeywordMatch LookupKeyword(std::string_view token, bool optionRange) {
  const std::array<Keyword, 35>& table = KeywordTable();
  const int first = optionRange ? kUnitlength : kMakebox;
  const int last = optionRange ? kUnknownOption : kUnknownObject;
  for (int index = first; index <= last; ++index) {
    const Keyword& keyword = table[static_cast<std::size_t>(index)];
    if (keyword.name == token) {
      // Only entry 19 carries kind 6, so an empty token in the object range stops here with that
      // entry.
      if (keyword.kind == 6) break;
      return {index, keyword.kind};
    }
  }
  // An unmatched token in the option range also ends here, so there only the empty token yields
  // entry 34.
  return {kUnknownObject, 6};
}

}  // namespace pondra
