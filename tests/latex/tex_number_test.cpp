#include "latex/tex_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "latex/latex_scanner.h"
#include "latex/picture_box.h"
#include "latex/tex_units.h"
#include "model/number_format.h"

namespace pondra {
namespace {

// Each number read three ways: by the scanner in a picture's pair, as a TeX length and
// as the corner of a picture's box. The three must agree on what is a number and on its
// value, which is the value the writer's numbers read back as.
TEST(TexNumberTest, TheScannerTheLengthsAndTheBoxReadNumbersAlike) {
  struct Case {
    std::string text;
    std::optional<std::string> value;  // as DecimalValue reads it; none where no number
  };
  const Case cases[] = {
      {"10", "10"},         {"+10", "10"},         {".5", "0.5"},       {"-.25", "-0.25"},
      {"5.", "5"},          {"0.1", "0.1"},        {"2.50", "2.50"},    {"-0", "0"},
      {"123.456789", "123.456789"},                {"1e5", std::nullopt}, {"1.2.3", std::nullopt},
      {"inf", std::nullopt}, {".", std::nullopt},  {"+", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<Extended> expected = c.value ? std::optional(DecimalValue(*c.value)) : std::nullopt;

    LatexScanner scanner(ScanInput("(" + c.text + ",1)\n"));
    scanner.Start();
    Extended a = 0, b = 0;
    scanner.ReadPair(a, b);
    EXPECT_EQ(scanner.Failed(), !expected);
    if (expected) {
      EXPECT_EQ(a, *expected);
    }

    const std::optional<Extended> points = PointsOf(c.text + "pt");
    EXPECT_EQ(points, expected);

    const auto [x, y] = BoxCorner("(1,1)( " + c.text + " ,2)");
    EXPECT_EQ(x, expected.value_or(0));
    EXPECT_EQ(y, expected ? 2 : 0);
  }
}

// A minus sign alone has always read as zero in a picture, and keeps doing so; as a
// length or a plain number it is no number.
TEST(TexNumberTest, AMinusSignAloneIsZeroOnlyInAPicture) {
  for (const std::string text : {"-", "-."}) {
    SCOPED_TRACE(text);
    const std::optional<TexNumber> number = ReadTexNumber(text + ",");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->value, 0);
    EXPECT_EQ(number->length, text.size());
    EXPECT_FALSE(number->digits);
    EXPECT_EQ(PlainTexNumber(text), std::nullopt);
    EXPECT_EQ(PointsOf(text + "pt"), std::nullopt);
  }
}

TEST(TexNumberTest, DecimalsLeaveOutTrailingZeros) {
  struct Case {
    const char* text;
    int decimals;
  };
  for (const Case& c : {Case{"1.2500)", 2}, Case{"-.000001,", 6}, Case{"+7.)", 0}, Case{"42", 0}}) {
    SCOPED_TRACE(c.text);
    TexNumberReader reader;
    for (const char* at = c.text; *at != 0 && reader.Take(*at); ++at) {
    }
    EXPECT_EQ(reader.Decimals(), c.decimals);
  }
}

}  // namespace
}  // namespace pondra
