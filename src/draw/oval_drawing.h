#pragma once
// Drawing a whole oval, or a half or a quarter of one, by two corners.

#include <span>
#include <string_view>

namespace pondra {

struct Editor;

// An entry of the "WHICH TYPE OF OVAL" menu: the part letters it gives the oval.
struct OvalPart {
  std::string_view label;
  std::string_view part;
};
std::span<const OvalPart> OvalParts();

// The part from the "WHICH TYPE OF OVAL" menu (skipped, for a whole oval, with
// wholeOnly), then the lower-left corner and the dragged upper-right one.
void DrawOval(Editor& editor, bool wholeOnly = false);

}  // namespace pondra
