#pragma once
// The number formats of picture files: R, I and N, as the files and the status line
// write them.

#include <array>
#include <string>
#include <string_view>

#include "model/numbers.h"

namespace pondra {

// The largest magnitude R writes as it is; the bounding box starts from it too.
inline constexpr Extended kLargestWrittenCoordinate = 2147483647.0L;

// R: fixed-point with exactly two decimals, no leading blanks: 12.5 gives "12.50", -3
// gives "-3.00". A negative value that rounds to zero is written "0.00". A value that is
// not a number is written "0.00", and one beyond +-2147483647 as +-2147483647.00, so
// that every file reads back and stays of a sensible size.
std::string FormatR(Extended value);
// The same into a buffer of the caller's, for the many numbers of a file.
using NumberText = std::array<char, 32>;
std::string_view FormatR(Extended value, NumberText& buffer);
// R with up to `decimals` decimals (at most six), the zeros behind the second dropped:
// with 4, 0.1333 gives "0.1333" and 0.5 gives "0.50"; R itself with 2 or fewer. For the
// numbers of an object read finer than R writes them.
std::string_view FormatKept(Extended value, int decimals, NumberText& buffer);
std::string FormatKept(Extended value, int decimals);
// R with up to six decimals, the zeros behind the second dropped: 0.005 gives "0.005",
// 0.5 gives "0.50". For a setting whose usual values R would round away.
std::string FormatFineR(Extended value);
// A number as the files write it, an optional minus sign, digits, and a point with more
// digits, taken a character at a time: the one way every number of a file is read, so
// that a number written and read back is always the same value. "-" alone and "-0" are
// zero. A run of decimals too long for the scale only adds zeros: the scale becomes
// infinite, never undefined.
class DecimalReader {
 public:
  void Take(char c) {
    if (c == '-') {
      negative_ = true;
    } else if (c == '.') {
      fraction_ = true;
    } else if (fraction_) {
      scale_ *= 10;
      value_ += (c - '0') / scale_;
    } else {
      value_ = value_ * 10 + (c - '0');
    }
  }
  Extended Value() const { return negative_ && value_ != 0 ? -value_ : value_; }

 private:
  Extended value_ = 0;
  Extended scale_ = 1;
  bool fraction_ = false;
  bool negative_ = false;
};
Extended DecimalValue(std::string_view number);
// The value a number has in the file once written with these decimals (as FormatKept)
// and read back.
Extended WrittenValue(Extended value, int decimals);
// The same for N.
Extended WrittenWhole(Extended value);

// I: a signed integer without leading blanks.
std::string FormatI(long long value);
// N: the nearest integer (halves to even), written as I; saturated like R.
std::string FormatN(Extended value);

// The pieces in one string. (Chains of + on string temporaries also set off a false
// overlap warning of GCC 12 in optimised builds.)
template <typename... Parts>
std::string Join(const Parts&... parts) {
  std::string joined;
  (joined.append(std::string_view(parts)), ...);
  return joined;
}

}  // namespace pondra
