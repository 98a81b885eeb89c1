#pragma once
// The user's settings, as the options file holds them: folders and suffixes, how points
// are placed and the picture viewed, and the document a new picture starts with. What a
// picture draws is its own document's (model/document.h); Save Options writes the
// current picture's document here.

#include <cstdint>
#include <string>

#include "model/document.h"
#include "model/numbers.h"

namespace pondra {

inline constexpr std::size_t kDirectoryLength = 80;  // directories and suffixes
inline constexpr std::size_t kDimensionLength = 20;  // UnitLength, LineThickness

struct Settings {
  std::string BgiDirectory;
  std::string PictureDirectory;
  std::string PictureSuffix = ".pic";
  std::string MacroDirectory;
  std::string MacroSuffix = ".mac";
  bool AnyLines = true;
  bool SnapOn = false;
  std::int16_t SnapAspect = 1;
  Extended ZoomFactor = 1.0L;
  // The unit length, line thickness, output mode and curve output a new picture starts
  // with: the options file's; pict2e is the value 2 of its EmTexCompatible byte.
  Document NewPicture;
};

}  // namespace pondra
