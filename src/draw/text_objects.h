#pragma once
// Placing a text or a free \put parameter at a reference point.

namespace pondra {

struct Editor;

// A Text (isText) or a Put: the reference point, then the text dialogue. A Text needs a
// text; a Put may have none. A cancel leaves nothing behind.
void PlaceTextObject(Editor& editor, bool isText);

}  // namespace pondra
