#pragma once
// What a picture's file draws besides its objects: the length of its unit, the
// thickness of its lines, the world of LaTeX it is written for, and how its curves are
// approximated. The picture owns it: it changes only through the history, and the same
// picture always writes the same file.

#include <string>

#include "model/numbers.h"

namespace pondra {

// The worlds a picture is written for: the emTeX driver's \emline, plain LaTeX, and the
// pict2e package.
enum class OutputMode { EmTex, Latex, Pict2e };

struct Document {
  std::string UnitLength = "1mm";
  std::string LineThickness = "0.4pt";
  OutputMode Mode = OutputMode::EmTex;
  bool UseBezierSty = false;  // Bezier curves as bezier.sty's \bezier, not approximated
  bool Reduce = true;          // approximations merge edges of nearly equal slope
  Extended Quality = 2.0L;     // the density of the approximations' samples
  Extended GradeDifference = 0.005L;  // the difference of slopes Reduce merges

  bool operator==(const Document&) const = default;
};

}  // namespace pondra
