#pragma once
// The output modes as the command line names them.

#include <optional>
#include <string_view>

#include "model/document.h"

namespace pondra {

// "emtex", "latex" or "pict2e"; nothing for any other name.
std::optional<OutputMode> ParseOutputMode(std::string_view name);

}  // namespace pondra
