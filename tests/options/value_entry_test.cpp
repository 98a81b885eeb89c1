/*
 * Table tests for the value entry helpers: ParseReal and ParseInteger give a value for a
 * well-formed text and nothing otherwise, and FormatReal writes a real with three decimals.
 */
#include "options/value_entry.h"

#include <gtest/gtest.h>

namespace pondra {
namespace {

TEST(ValueEntryTest, RealsAreASignDigitsAndAPointWithDigits) {
  struct Case {
    std::string text;
    std::optional<Extended> value;
  };
  // Leading spaces and one sign are accepted. A point needs digits on both sides. Exponents,
  // commas, hex, trailing spaces, doubled signs and a digit string too large for Extended all give
  // nothing.
  const Case cases[] = {
      {"2", 2},      {"  -1.5", -1.5L}, {"+0.25", 0.25L}, {"0.005", 0.005L}, {"007.500", 7.5L},
      {"", {}},      {"-", {}},         {".5", {}},       {"5.", {}},        {"1e3", {}},
      {"1.5 ", {}},  {"1,5", {}},       {"--1", {}},      {"abc", {}},       {"0x10", {}},
      {std::string(5000, '9'), {}},  // beyond the largest real
  };
  for (const Case& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << "'" << c.text << "'";
}

TEST(ValueEntryTest, IntegersStayWithinSixteenBits) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> value;
  };
  // The bounds are those of std::int16_t: 32767 and -32768 parse, and one beyond either gives
  // nothing. So does a point, even in "1.0", and so does a digit string far past any integer type.
  const Case cases[] = {
      {"5", 5},     {" -3", -3},   {"32767", 32767}, {"-32768", -32768}, {"+0", 0},
      {"32768", {}}, {"-32769", {}}, {"1.0", {}},     {"", {}},          {"99999999999999999999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << "'" << c.text << "'";
}

TEST(ValueEntryTest, RealsShowThreeDecimals) {
  EXPECT_EQ(FormatReal(1), "1.000");
  EXPECT_EQ(FormatReal(0.005L), "0.005");
  EXPECT_EQ(FormatReal(-2.5L), "-2.500");
  EXPECT_EQ(FormatReal(1e30L).size(), 35u);  // every digit, however many
}

}  // namespace
}  // namespace pondra
