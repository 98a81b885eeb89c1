#pragma once
// F5 in the editing menus: the picture as LaTeX sets it, drawn in the drawing area in
// place of the schematic picture at the same view, until any key or click; then the
// screen is as it was. A preview that fails says why and changes nothing.

#include <cstdint>
#include <string>

#include "typesetting/pdf_page.h"
#include "typesetting/preview_document.h"

namespace pondra {

struct Editor;

// The longest the engine may take, on the real clock.
inline constexpr int kPreviewSeconds = 20;

// The picture's own folder, where its kept \input lines look for their files: the folder
// of the file last loaded or saved, else the one the editor runs in.
std::string PictureFolder(const Editor& editor);

// The colour a pixel of the page shows (0 black ink ... 255 white paper): white strokes
// on the background, anti-aliased through the palette's greys where it has them.
int PreviewColour(std::uint8_t grey, int maxColour);

// The page over the drawing area, the scales over it.
void ShowPreviewPage(Editor& editor, const GreyImage& page);

void TypesetPreview(Editor& editor);

}  // namespace pondra
