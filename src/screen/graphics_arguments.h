#pragma once
// Reading the graphics driver and mode from the -gD[,M] arguments of the command line.

#include <string>
#include <vector>

#include "editor/graphics_request.h"

namespace pondra {

// Every argument starting with "-g" counts, a later one overriding an earlier one. Only
// the first 25 characters of an argument are read and only one character after the
// comma, so -g9,12 selects mode 1; a driver that is not a whole number detects, and
// then a mode given beside it is ignored.
GraphicsRequest ReadGraphicsArguments(const std::vector<std::string>& arguments);

}  // namespace pondra
