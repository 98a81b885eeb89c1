#include "model/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace pondra {
namespace {

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// What the C library writes: the formats are exact integer arithmetic now, and must give
// the very same digits.
std::string PrintfFixed(Extended value, int decimals) {
  if (std::isnan(value)) value = 0;
  value = std::fmax(std::fmin(value, kLargestWrittenCoordinate), -kLargestWrittenCoordinate);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
  std::string text = buffer;
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string PrintfFine(Extended value) {
  std::string text = PrintfFixed(value, 6);
  while (text.size() > text.find('.') + 3 && text.back() == '0') text.pop_back();
  return text;
}

std::string NearbyInteger(Extended value) {
  const Extended rounded = std::nearbyint(value);
  const Extended limit = 9223372036854775808.0L;
  if (rounded >= limit) return std::to_string(std::numeric_limits<long long>::max());
  if (rounded <= -limit) return std::to_string(std::numeric_limits<long long>::min());
  return std::to_string(static_cast<long long>(rounded));
}

// A real of the given sign, binary exponent and random 64-bit significand.
Extended RandomReal(std::mt19937_64& random, int lowestExponent, int highestExponent) {
  const std::uint64_t significand = random() | (1ULL << 63);
  const int exponent = std::uniform_int_distribution<int>(lowestExponent, highestExponent)(random);
  const Extended value = std::ldexp(static_cast<Extended>(significand), exponent - 63);
  return (random() & 1) != 0 ? -value : value;
}

// Halfway cases that are exact in binary, odd multiples of 1/denominator, and the reals
// one step either side of each.
template <typename Check>
void ForTiesAndNeighbours(Extended denominator, long count, Check check) {
  std::mt19937_64 random(5);
  for (long i = 0; i < count; ++i) {
    const long odd = 2 * static_cast<long>(random() % (1L << 30)) + 1;
    const Extended scale = static_cast<Extended>(1L << (random() % 8));
    const Extended tie = (random() & 1 ? -1 : 1) * odd * scale / denominator;
    check(tie);
    check(std::nextafter(tie, kInfinity));
    check(std::nextafter(tie, -kInfinity));
  }
}

TEST(NumberFormatTest, ExactArithmeticGivesThePrintfDigits) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 1'000'000; ++i) {
    const Extended value = RandomReal(random, -80, 33);
    ASSERT_EQ(FormatR(value), PrintfFixed(value, 2)) << std::hexfloat << static_cast<double>(value);
    if (i % 4 == 0) {
      ASSERT_EQ(FormatFineR(value), PrintfFine(value)) << std::hexfloat << static_cast<double>(value);
    } else if (i % 4 == 1) {
      const Extended big = RandomReal(random, -2, 64);
      ASSERT_EQ(FormatN(big), NearbyInteger(big)) << static_cast<double>(big);
    }
  }
  ForTiesAndNeighbours(8, 100'000, [](Extended v) { ASSERT_EQ(FormatR(v), PrintfFixed(v, 2)) << v; });
  ForTiesAndNeighbours(128, 100'000, [](Extended v) { ASSERT_EQ(FormatFineR(v), PrintfFine(v)) << v; });
  ForTiesAndNeighbours(2, 100'000, [](Extended v) { ASSERT_EQ(FormatN(v), NearbyInteger(v)) << v; });
}

TEST(NumberFormatTest, RealsWithTwoDecimals) {
  struct Case {
    Extended value;
    const char* expected;
  };
  const Case cases[] = {
      {12.5L, "12.50"},
      {-3, "-3.00"},
      {0.2L, "0.20"},
      {0, "0.00"},
      {-0.0L, "0.00"},
      {-0.001L, "0.00"},   // rounds to zero: no sign in front of nothing
      {-0.005L, "0.00"},   // just above -0.005 in binary, so it rounds to zero too
      {0.125L, "0.12"},    // exact in binary, a true tie: the even neighbour
      {0.375L, "0.38"},
      {-1.125L, "-1.12"},
      {2.675L, "2.67"},    // just below 2.675 in binary
      {0.045L, "0.05"},    // just above 0.045 in binary
      {123456789.125L, "123456789.12"},
      {2147483647.0L, "2147483647.00"},   // the largest coordinate written as it is
      {-2147483647.0L, "-2147483647.00"},
      {2147483648.0L, "2147483647.00"},   // beyond it: held at it
      {1e20L, "2147483647.00"},
      {std::nanl(""), "0.00"},
      {-std::nanl(""), "0.00"},
      {kInfinity, "2147483647.00"},
      {-kInfinity, "-2147483647.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatR(c.value), c.expected) << static_cast<double>(c.value);
  }
}

TEST(NumberFormatTest, FineRealsKeepUpToSixDecimals) {
  struct Case {
    Extended value;
    const char* expected;
  };
  const Case cases[] = {
      {0.005L, "0.005"},  // the default grade difference, which two decimals lose
      {0.5L, "0.50"},
      {0, "0.00"},
      {2, "2.00"},
      {0.1234567L, "0.123457"},
      {0.0000004L, "0.00"},
      {-0.0000004L, "0.00"},  // rounds to zero: no sign in front of nothing
      {-0.25L, "-0.25"},
      {std::nanl(""), "0.00"},
      {kInfinity, "2147483647.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFineR(c.value), c.expected) << static_cast<double>(c.value);
  }
}

TEST(NumberFormatTest, AHugeRealIsHeldAtTheLargestCoordinate) {
  // A number of thousands of digits, as a damaged file can hold, would make every line of
  // a curve's approximation thousands of characters long.
  EXPECT_EQ(FormatR(std::numeric_limits<Extended>::max()), "2147483647.00");
  EXPECT_EQ(FormatR(-std::numeric_limits<Extended>::max()), "-2147483647.00");
}

TEST(NumberFormatTest, Integers) {
  EXPECT_EQ(FormatI(4), "4");
  EXPECT_EQ(FormatI(-1), "-1");
  EXPECT_EQ(FormatI(0), "0");
  EXPECT_EQ(FormatI(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

TEST(NumberFormatTest, NearestIntegersSendHalvesToTheEvenNeighbour) {
  struct Case {
    Extended value;
    const char* expected;
  };
  const Case cases[] = {
      {2.5L, "2"},
      {3.5L, "4"},
      {-2.5L, "-2"},
      {0.5L, "0"},
      {2.5000000001L, "3"},
      {-0.4L, "0"},  // a negative zero is still written as 0
      {100, "100"},
      {9223372036854775807.0L, "9223372036854775807"},
      {1e30L, "9223372036854775807"},
      {-1e30L, "-9223372036854775808"},
      {kInfinity, "9223372036854775807"},
      {-kInfinity, "-9223372036854775808"},
      {std::nanl(""), "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatN(c.value), c.expected) << static_cast<double>(c.value);
  }
}

}  // namespace
}  // namespace pondra
