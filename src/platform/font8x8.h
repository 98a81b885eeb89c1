#pragma once
#include <array>
#include <cstdint>

namespace pondra {

// One 8x8 glyph: eight rows, top row first; in each row the most significant bit is the
// leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

// The glyph of a code-page-437 character. Codes without a drawn glyph show a hollow box.
const Glyph& GlyphFor(std::uint8_t code);

}  // namespace pondra
