#pragma once
// The dialogue for the text and the justification of a text, a box or a free \put
// parameter, across the top of the screen; drawing and Text-Edit share it.

#include <span>
#include <string_view>

namespace pondra {

struct Editor;
struct PictureObject;

// An entry of the adjustment menus: the justification letter it gives.
struct Adjustment {
  std::string_view label;
  char letter;
};
std::span<const Adjustment> HorizontalAdjustments();
std::span<const Adjustment> VerticalAdjustments();

// Edits the object's text in place and then, for a text or a box with a text, its
// horizontal and vertical adjustment. cancelled is set by Esc in the line editor (the
// object is then unchanged) or in an adjustment menu (a text confirmed before stays
// stored), and by an empty text for a Text object, which an empty text leaves without
// one. The screen is as before afterwards, with the drawing area selected.
void EditTextParameters(Editor& editor, PictureObject& object, bool& cancelled);

}  // namespace pondra
