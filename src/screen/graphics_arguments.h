#pragma once
// The graphics driver and mode asked for on the command line with -gD[,M].

#include <string>
#include <vector>

namespace pondra {

struct GraphicsRequest {
  int driver = 0;  // 0 detects the best mode
  int mode = 0;
};

// Every argument starting with "-g" counts, a later one overriding an earlier one. Only
// the first 25 characters of an argument are read and only one character after the
// comma, so -g9,12 selects mode 1; a driver that is not a whole number detects, and
// then a mode given beside it is ignored.
GraphicsRequest ReadGraphicsArguments(const std::vector<std::string>& arguments);

}  // namespace pondra
