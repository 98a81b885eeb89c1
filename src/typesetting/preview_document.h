#pragma once
// The document that sets a picture for the typeset preview: the picture's file, as Save
// writes it, read into a box, and the box shipped on a page that is the view's window on
// the picture, so that every point of the picture falls on the page where the view shows
// it. A picture that sets no unit length is set in LaTeX's 1pt.

#include <string>
#include <string_view>

#include "model/numbers.h"

namespace pondra {

// The view's window on the picture, in picture units.
struct PreviewWindow {
  Extended left = 0;
  Extended bottom = 0;
  Extended right = 0;
  Extended top = 0;
  bool operator==(const PreviewWindow&) const = default;
};

// The document, reading the picture from `pictureFile` (a name TeX finds); (boxX, boxY)
// is the lower-left corner of the picture's box, the offset pair of its
// \begin{picture}.
std::string PreviewDocument(const PreviewWindow& window, Extended boxX, Extended boxY, std::string_view pictureFile);

}  // namespace pondra
