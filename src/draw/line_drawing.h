#pragma once
// Drawing chains of lines or arrows, each segment starting where the last one ended.

namespace pondra {

struct Editor;

// The first point, then one end point after another, until Esc or the right button;
// each confirmed segment is a Line (or a Vector) of its own. Without AnyLines every
// segment is held to the nearest slope LaTeX can draw.
void DrawLineChain(Editor& editor, bool isVector);

}  // namespace pondra
