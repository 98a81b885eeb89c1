#pragma once
// Drawing a frame box, a dash box or a filled box by its two corners.

namespace pondra {

struct Editor;

// The lower-left corner, then the upper-right one dragged with a rubber band; a dash box
// then takes its dash length from two points, and a box that is not filled asks for its
// text. A cancel at any step leaves nothing behind.
void DrawBox(Editor& editor, bool dashed, bool filled);

}  // namespace pondra
