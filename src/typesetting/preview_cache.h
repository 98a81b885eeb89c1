#pragma once
// The page the typeset preview showed last and what it was made of, so that the preview
// of a picture that has not changed, at the same view, shows at once.

#include <string>

#include "typesetting/pdf_page.h"

namespace pondra {

// What the engine is given: the same texts make the same page.
struct PreviewSource {
  std::string picture{};   // the picture's file, as Save writes it
  std::string document{};  // the document that sets it on the window's page
  bool operator==(const PreviewSource&) const = default;
};

struct PreviewCache {
  std::string engine{};
  PreviewSource source{};
  GreyImage page{};  // no pixels: none kept
};

}  // namespace pondra
