#pragma once
// Drawing quadratic Bezier curves: two end points, then the curve's middle dragged into
// shape.

namespace pondra {

struct Editor;

// A Bezier vector is one curve with an arrowhead; a chain goes on, each curve starting
// where the last one ended, until a cancel, which removes only the curve being drawn.
void DrawBezier(Editor& editor, bool isVector);

}  // namespace pondra
