#pragma once
// What each colour index shows, for the colour count of a graphics mode.

#include <cstdint>

namespace pondra {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// The 16-colour modes show the usual palette (0 black ... 15 white), the 4-colour modes
// black, cyan, magenta and white, the 2-colour modes black and white, so that the
// largest colour, the drawing colour, always shows white.
Rgb PaletteColour(int maxColour, int index);

}  // namespace pondra
