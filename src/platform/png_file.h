#pragma once
// Screens as indexed PNG files: the colour indices are kept, so a picture read back
// compares pixel for pixel with the screen that wrote it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster.h"
#include "platform/result.h"

namespace pondra {

// Writes the screen with the palette of its colour count. The file appears whole or not
// at all: it is written beside the target and renamed over it.
Result WritePng(const std::string& path, const Raster& screen);

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, palette indices
};

// Reads an indexed PNG as written above; nothing when it cannot be read as one.
std::optional<IndexedImage> ReadPng(const std::string& path);

}  // namespace pondra
