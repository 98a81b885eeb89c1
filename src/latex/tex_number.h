#pragma once
// Numbers as TeX reads them in a picture: an optional sign, then digits before the
// decimal point or after it or both (+10, 5., .5, -.25). The one reading of the scanner,
// of TeX's lengths and of the picture's box, so that a number is the same value wherever
// it stands.

#include <cstddef>
#include <optional>
#include <string_view>

#include "model/number_format.h"
#include "model/numbers.h"

namespace pondra {

// Whether a number starts the text. A minus sign always starts one: alone it has always
// read as zero in a picture. Anything else without a digit is no number.
bool StartsTexNumber(std::string_view text);

// A number taken a character at a time, as the scanner reads it (line ends between its
// characters are invisible there).
class TexNumberReader {
 public:
  // Whether the character continues the number; one that does not is left for what
  // follows it.
  bool Take(char c);
  // The value every number of a file has (DecimalReader's).
  Extended Value() const { return value_.Value(); }
  // Its decimals, trailing zeros not counted.
  int Decimals() const { return decimals_; }
  // False for a minus sign alone (with a point or not).
  bool HasDigits() const { return digits_; }

 private:
  enum class Part { Sign, Whole, Fraction };
  Part part_ = Part::Sign;
  DecimalReader value_;
  int decimals_ = 0;
  int decimalsRead_ = 0;
  bool digits_ = false;
};

struct TexNumber {
  Extended value = 0;
  std::size_t length = 0;  // the characters it takes, sign and point included
  bool digits = false;
};

// The number at the start of the text, where one starts it.
std::optional<TexNumber> ReadTexNumber(std::string_view text);

// The whole text as a number with digits, blanks around it allowed.
std::optional<Extended> PlainTexNumber(std::string_view text);

}  // namespace pondra
