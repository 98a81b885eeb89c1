#pragma once
// Pondra's LaTeX package, tex/pondra.sty, as the program carries it.

#include <string_view>

namespace pondra {

std::string_view PackageText();

}  // namespace pondra
