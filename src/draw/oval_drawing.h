#pragma once
// Drawing a whole oval, or a half or a quarter of one, by two corners.

namespace pondra {

struct Editor;

// The part from the "WHICH TYPE OF OVAL" menu (skipped, for a whole oval, with
// wholeOnly), then the lower-left corner and the dragged upper-right one.
void DrawOval(Editor& editor, bool wholeOnly = false);

}  // namespace pondra
