/*
 * Checks the conversion between the long double and the ten bytes of the 80-bit extended format in
 * which reals are stored. The format is a 64-bit significand with its integer bit written out,
 * least significant byte first, then a 15-bit exponent biased by 0x3FFF with the sign in its top
 * bit. Known encodings fix the layout, and finite values must survive a round trip bit for bit.
 * Every pattern, including those the hardware rejects, must decode to some value, and NaNs are
 * written back quietened.
 */
#include "options/extended_real.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace pondra {
namespace {

// Lays a pattern out as the format stores it: bytes 0 to 7 hold the significand, low byte first,
// and bytes 8 and 9 hold the sign and exponent, low byte first. 1.0 gives seven zero bytes, then
// 80, FF, 3F.
ExtendedBytes Bytes(std::uint64_t significand, unsigned signAndExponent) {
  ExtendedBytes bytes{};
  for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(significand >> (8 * i));
  bytes[8] = static_cast<std::uint8_t>(signAndExponent & 0xFF);
  bytes[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
  return bytes;
}

TEST(ExtendedRealTest, KnownEncodings) {
  struct Case {
    Extended value;
    std::uint64_t significand;
    unsigned signAndExponent;
  };
  // -3.0 is 1.1 in binary times 2^1. Its significand is 0xC000…, its exponent is 0x3FFF + 1 =
  // 0x4000, and the sign bit turns that into 0xC000.
  const Case cases[] = {
      {1.0L, 0x8000000000000000ULL, 0x3FFF},
      {2.0L, 0x8000000000000000ULL, 0x4000},
      {-3.0L, 0xC000000000000000ULL, 0xC000},
      {0.5L, 0x8000000000000000ULL, 0x3FFE},
      {0.0L, 0, 0},
      {-0.0L, 0, 0x8000},
      {std::numeric_limits<Extended>::infinity(), 0x8000000000000000ULL, 0x7FFF},
      {-std::numeric_limits<Extended>::infinity(), 0x8000000000000000ULL, 0xFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeExtended(c.value), Bytes(c.significand, c.signAndExponent)) << static_cast<double>(c.value);
    const Extended decoded = DecodeExtended(Bytes(c.significand, c.signAndExponent));
    EXPECT_EQ(decoded, c.value);
    // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign of zero is checked on its own.
    EXPECT_EQ(std::signbit(decoded), std::signbit(c.value));
  }
}

TEST(ExtendedRealTest, EveryFiniteValueRoundTripsBitForBit) {
  // The subnormals and 1e-4000L below lie beyond a double's range, and they mean what the test
  // expects only in this format.
  static_assert(LDBL_MANT_DIG == 64, "these values need the 80-bit real");
  const Extended values[] = {2.0L,
                             0.005L,
                             1.0L / 3.0L,
                             -6.0L,
                             0.2L,
                             LDBL_MAX,
                             -LDBL_MAX,
                             LDBL_MIN,
                             LDBL_TRUE_MIN,
                             LDBL_MIN / 3.0L,
                             std::nextafter(1.0L, 2.0L),
                             1e-4000L,
                             12345.678901234567890L};
  for (const Extended value : values) {
    const ExtendedBytes bytes = EncodeExtended(value);
    const Extended back = DecodeExtended(bytes);
    EXPECT_EQ(back, value) << static_cast<double>(value);
    // Encoding the decoded value again must give the same ten bytes, so no bit is lost in either
    // direction.
    EXPECT_EQ(EncodeExtended(back), bytes);
  }
}

TEST(ExtendedRealTest, EveryBitPatternDecodesToSomething) {
  struct Case {
    const char* name;
    std::uint64_t significand;
    unsigned signAndExponent;
    int kind;  // 0 finite, 1 infinite, 2 not a number
  };
  // Pseudo-infinity, pseudo-NaN and unnormal are patterns the x87 hardware rejects as operands,
  // yet each is given a value. Those with the largest exponent read as NaN, and the rest read as
  // finite numbers.
  const Case cases[] = {
      {"quiet NaN", 0xC000000000000001ULL, 0x7FFF, 2},
      {"signalling NaN", 0x8000000000000001ULL, 0xFFFF, 2},
      {"pseudo-infinity", 0, 0x7FFF, 2},
      {"pseudo-NaN", 0x4000000000000000ULL, 0x7FFF, 2},
      {"denormal", 1, 0, 0},
      {"pseudo-denormal", 0x8000000000000000ULL, 0, 0},
      {"unnormal", 0x4000000000000000ULL, 0x3FFF, 0},
      {"all ones", ~0ULL, 0xFFFF, 2},
      {"largest exponent", ~0ULL, 0x7FFE, 0},
  };
  for (const Case& c : cases) {
    const Extended value = DecodeExtended(Bytes(c.significand, c.signAndExponent));
    const int kind = std::isnan(value) ? 2 : std::isinf(value) ? 1 : 0;
    EXPECT_EQ(kind, c.kind) << c.name;
  }
  // The unnormal reads as the value its bits describe: 0.5 · 2^0.
  EXPECT_EQ(DecodeExtended(Bytes(0x4000000000000000ULL, 0x3FFF)), 0.5L);
  // A pseudo-denormal has the value of the smallest normal exponent.
  EXPECT_EQ(DecodeExtended(Bytes(0x8000000000000000ULL, 0)), LDBL_MIN);
  // NaNs are written back as the quiet NaN of their sign.
  EXPECT_EQ(EncodeExtended(DecodeExtended(Bytes(0x8000000000000001ULL, 0xFFFF))),
            Bytes(0xC000000000000000ULL, 0xFFFF));
}

}  // namespace
}  // namespace pondra
