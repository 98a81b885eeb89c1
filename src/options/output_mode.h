#pragma once
// The three output modes a picture is written in, as the settings hold them (two flags,
// the options file's layout) and as the command line names them.

#include <optional>
#include <string_view>

#include "editor/settings.h"

namespace pondra {

OutputMode OutputModeOf(const Settings& settings);
// Sets the two flags of the mode and nothing else, as the command line's --mode does.
void SetOutputMode(Settings& settings, OutputMode mode);
// "emtex", "latex" or "pict2e"; nothing for any other name.
std::optional<OutputMode> ParseOutputMode(std::string_view name);

}  // namespace pondra
