#pragma once
// The 10-byte extended real of the options file: bytes 0-7 the 64-bit significand with
// its explicit integer bit, bytes 8-9 the sign (bit 15) and the exponent (bits 14-0,
// bias 16383), little-endian. Converted by arithmetic, never by copying memory, so the
// file reads the same on every machine.

#include <array>
#include <cstdint>

#include "model/numbers.h"

namespace pondra {

using ExtendedBytes = std::array<std::uint8_t, 10>;

// Every bit pattern decodes without undefined behaviour: all-ones exponents give
// infinities and NaNs (also the patterns a modern FPU calls invalid), denormals and
// unnormals give the value their bits describe.
Extended DecodeExtended(const ExtendedBytes& bytes);

// Where Extended is the 80-bit real itself every value round-trips bit for bit (NaNs
// become the quiet NaN of their sign); wider reals are rounded to 64 significant bits.
ExtendedBytes EncodeExtended(Extended value);

}  // namespace pondra
