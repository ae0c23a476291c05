#pragma once
// The shortest decimal digits that read back as the same double.

#include <string>

namespace zl::json {

struct ShortestDigits {
  bool negative = false;
  std::string digits;  // no sign, no decimal point, no exponent
  int point = 0;       // digits before the decimal point (may be <= 0)
};

// For a finite, non-zero value.
ShortestDigits shortest_digits(double value);

}  // namespace zl::json
