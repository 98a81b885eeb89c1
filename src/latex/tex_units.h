#pragma once
// Lengths as TeX writes them, a number and a unit, in TeX points.

#include <optional>
#include <string_view>

#include "model/numbers.h"

namespace pondra {

// The length in points: a number (an optional sign, digits and a decimal point) and one
// of TeX's units (pt, bp, mm, cm, in, pc, dd, cc, sp; em and ex of LaTeX's 10pt font),
// blanks allowed between them. Nothing for anything else, such as a length register.
std::optional<Extended> PointsOf(std::string_view length);

}  // namespace pondra
