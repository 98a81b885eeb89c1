#pragma once
// The graphics driver and mode asked for on the command line with -gD[,M].

namespace pondra {

struct GraphicsRequest {
  int driver = 0;  // 0 detects the best mode
  int mode = 0;
};

}  // namespace pondra
