#pragma once
// The schematic preview of picture objects in the drawing area: texts as letter markers,
// curves as dotted points, arrowheads as small circles.

#include "model/picture_object.h"

namespace pondra {

struct Editor;

// Draws one object with the colour, fill style and write mode the caller has set, in the
// current viewport (the drawing area).
void DrawObject(Editor& editor, const PictureObject& object);
// The "BT" marker of a box's text, where LaTeX puts the text; nothing without a text.
void DrawBoxText(Editor& editor, const Box& box);
// Repaints the drawing area: the scales, then every object from head to tail.
void Redraw(Editor& editor);

}  // namespace pondra
