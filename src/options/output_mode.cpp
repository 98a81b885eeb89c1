/*
 * Maps exactly the lower-case names emtex, latex and pict2e to their output modes.
 */
#include "options/output_mode.h"

namespace pondra {

std::optional<OutputMode> ParseOutputMode(std::string_view name) {
  if (name == "emtex") return OutputMode::EmTex;
  if (name == "latex") return OutputMode::Latex;
  if (name == "pict2e") return OutputMode::Pict2e;
  return std::nullopt;
}

}  // namespace pondra
