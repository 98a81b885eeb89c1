#pragma once
// The page the typeset preview showed last and what it was made of, so that the preview
// of a picture that has not changed, at the same view, shows at once.

#include <string>

#include "platform/pdf_page.h"

namespace pondra {

struct PreviewCache {
  std::string made{};  // the engine, the texts it was given and the page's size; empty: none
  GreyImage page{};
};

}  // namespace pondra
