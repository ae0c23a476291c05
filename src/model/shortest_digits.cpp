/*
 * Formats the value in scientific form without a precision, which makes std::to_chars give the
 * shortest round-trip digits, then splits sign, digits and exponent.
 */
#include "model/shortest_digits.hpp"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace zl::json {

ShortestDigits shortest_digits(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  ShortestDigits out;
  if (sci.front() == '-') {
    out.negative = true;
    sci.remove_prefix(1);
  }
  const auto e_pos = sci.find('e');
  for (char c : sci.substr(0, e_pos)) {
    if (c != '.') out.digits.push_back(c);
  }
  const int exp10 = std::atoi(std::string(sci.substr(e_pos + 1)).c_str());
  // 1000 is "1e+03", so point is 4; 0.05 gives -1.
  out.point = exp10 + 1;
  return out;
}

}  // namespace zl::json
