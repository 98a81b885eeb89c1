#pragma once
// The typeset layer: the picture as LaTeX sets it, under the schematic in the drawing
// area of the editing menus, made anew in the background after every change. While a
// page is under way the last one is dimmed (hidden where the view has moved), the status
// line says "Typesetting...", and the editor answers the user as ever; a TeX error is
// named in the status line and the last good page stays, dimmed.

#include <cstdint>

namespace pondra {

struct Editor;

// The colour of a pixel of the page under the schematic (0 black ink ... 255 white
// paper): quiet greys where the palette has them, a sparse pattern where it has not,
// sparser still dimmed.
int LayerColour(std::uint8_t grey, int maxColour, bool dimmed, int x, int y);

// Where the editing menus wait: starts a page when the picture or the view changed since
// the last one was asked for, and draws the drawing area anew when a page came or the
// one shown became out of date. True where it drew: the pointer is the drawing area's.
bool RefreshTypesetLayer(Editor& editor);
// Whenever the editor waits for input: looks at the job under way, without drawing.
void AdvanceTypesetLayer(Editor& editor);
// F6: the layer off, or on again.
void ToggleTypesetLayer(Editor& editor);
// Whether a page is under way: a script reads no new line meanwhile.
bool TypesetLayerBusy(const Editor& editor);

}  // namespace pondra
