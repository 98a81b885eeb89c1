#include "options/output_mode.h"

namespace pondra {

OutputMode OutputModeOf(const Settings& settings) {
  if (settings.Pict2e) return OutputMode::Pict2e;
  return settings.EmTexCompatible ? OutputMode::EmTex : OutputMode::Latex;
}

void SetOutputMode(Settings& settings, OutputMode mode) {
  settings.EmTexCompatible = mode == OutputMode::EmTex;
  settings.Pict2e = mode == OutputMode::Pict2e;
}

std::optional<OutputMode> ParseOutputMode(std::string_view name) {
  if (name == "emtex") return OutputMode::EmTex;
  if (name == "latex") return OutputMode::Latex;
  if (name == "pict2e") return OutputMode::Pict2e;
  return std::nullopt;
}

}  // namespace pondra
