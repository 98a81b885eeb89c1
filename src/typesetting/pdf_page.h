#pragma once
// The first page of a PDF file as grey pixels, the page stretched over the size asked
// for, anti-aliased: 0 is black, 255 white.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/result.h"

namespace pondra {

struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, from the top

  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// Fails where the file is no PDF that can be read, has no page, or the page cannot be
// rendered.
Result RenderFirstPage(const std::string& path, int width, int height, GreyImage& image);

}  // namespace pondra
