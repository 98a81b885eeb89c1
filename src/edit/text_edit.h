#pragma once
// Text-Edit in the Edit menu: the text and adjustment of a text, a put or a box, found
// under a point.

namespace pondra {

struct Editor;

// Offers, in list order, each text, put and unfilled box under the point with "Edit
// [y/n]?"; the first one accepted gets the text dialogue, whose results stay even when
// an adjustment menu is left with Esc. "Not found, ENTER!" when none was edited.
void TextEditCommand(Editor& editor);

}  // namespace pondra
