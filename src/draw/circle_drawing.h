#pragma once
// Drawing a circle or a disc from its centre and a dragged radius.

namespace pondra {

struct Editor;

// A disc's radius is held at MaxDiscRadius; a circle's is unlimited.
void DrawCircle(Editor& editor, bool filled);

}  // namespace pondra
