#pragma once
// Every user setting of the editor, in the order of the options file.

#include <cstdint>
#include <string>

#include "model/numbers.h"

namespace pondra {

inline constexpr std::size_t kDirectoryLength = 80;  // directories and suffixes
inline constexpr std::size_t kDimensionLength = 20;  // UnitLength, LineThickness

// The three worlds a picture is written for: the emTeX driver's \emline, plain LaTeX,
// and the pict2e package.
enum class OutputMode { EmTex, Latex, Pict2e };

struct Settings {
  std::string BgiDirectory;
  std::string PictureDirectory;
  std::string PictureSuffix = ".pic";
  std::string MacroDirectory;
  std::string MacroSuffix = ".mac";
  bool AnyLines = true;
  bool EmTexCompatible = true;
  // Output for pict2e: \Line, \Vector, \circle of any size and \qbezier, which pdflatex
  // and latex both draw. Never together with EmTexCompatible; kept in the options file as
  // the value 2 of EmTexCompatible's byte.
  bool Pict2e = false;
  bool UseBezierSty = false;
  Extended Quality = 2.0L;
  bool Reduce = true;
  Extended GradeDifference = 0.005L;
  bool SnapOn = false;
  std::int16_t SnapAspect = 1;
  Extended ZoomFactor = 1.0L;
  std::string UnitLength = "1mm";
  std::string LineThickness = "0.4pt";
};

}  // namespace pondra
