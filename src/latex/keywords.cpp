/*
 * Looks a token up, by exact name, within one range of the keyword table.
 */
#include "latex/keywords.h"

namespace pondra {

KeywordIndex LookupKeyword(std::string_view token, KeywordRange range) {
  const bool options = range == KeywordRange::Options;
  if (token.empty()) return options ? kUnknownOption : kUnknownObject;
  const KeywordIndex first = options ? kUnitlength : kMakebox;
  const KeywordIndex end = options ? kUnknownOption : kUnknownObject;
  for (int index = first; index < end; ++index) {
    if (kKeywords[static_cast<std::size_t>(index)].name == token) return static_cast<KeywordIndex>(index);
  }
  // A token that no keyword names gives kUnknownObject in either range.
  return kUnknownObject;
}

}  // namespace pondra
