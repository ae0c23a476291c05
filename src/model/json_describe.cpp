/*
 * Builds the wording of reader errors: a description of the value that was found, and the
 * sentences around it. describe picks the wording by kind and leaves floats and strings to their
 * own functions, whose text callers then pass to invalid_type as the found part.
 */
#include "model/json_describe.hpp"

#include <cmath>

#include "model/debug_quote.hpp"
#include "model/shortest_digits.hpp"
#include "model/shown_value.hpp"

namespace zl::json {
namespace {

// Positional form of the shortest round-trip digits (never an exponent).
std::string positional(double value) {
  // NaN, the infinities and zero are answered first, so shortest_digits gets only finite, nonzero
  // values. Zero compares equal to -0.0, hence the signbit test for the sign.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
  const ShortestDigits shortest = shortest_digits(value);
  const std::string& digits = shortest.digits;
  std::string out = shortest.negative ? "-" : "";
  const int length = static_cast<int>(digits.size());
  const int point = shortest.point;
  // The point counts digits before the decimal point. Digits "15" with point 4 give "1500.0", with
  // point 1 "1.5", and with point -2 "0.0015".
  if (point >= length) {
    out += digits;
    out.append(static_cast<std::size_t>(point - length), '0');
    out += ".0";
  } else if (point > 0) {
    out.append(digits, 0, static_cast<std::size_t>(point));
    out.push_back('.');
    out.append(digits, static_cast<std::size_t>(point));
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  }
  return out;
}

}  // namespace

std::string describe_float(double value) { return "floating point `" + positional(value) + "`"; }

std::string describe_string(std::string_view text) {
  // cut_value gets the raw text, before debug_quoted adds quotes and escapes.
  return "string " + debug_quoted(cut_value(text));
}

std::string describe(const Value& value) {
  switch (value.kind()) {
    case Kind::null:
      return "null";
    case Kind::boolean:
      return value.as_bool() ? "boolean `true`" : "boolean `false`";
    case Kind::u64:
      return "integer `" + std::to_string(value.as_u64()) + "`";
    case Kind::i64:
      return "integer `" + std::to_string(value.as_i64()) + "`";
    case Kind::f64:
      return describe_float(value.as_f64());
    case Kind::string:
      return describe_string(value.as_string());
    case Kind::array:
      return "sequence";
    case Kind::object:
      return "map";
  }
  return "null";
}

std::string invalid_type(std::string_view found, std::string_view expected) {
  std::string out = "invalid type: ";
  out += found;
  out += ", expected ";
  out += expected;
  return out;
}

std::string invalid_integer_value(std::int64_t n, std::string_view expected) {
  return "invalid value: integer `" + std::to_string(n) + "`, expected " + std::string(expected);
}

// The unsigned overload keeps values above the signed 64-bit maximum from being printed as
// negative numbers.
std::string invalid_integer_value(std::uint64_t n, std::string_view expected) {
  return "invalid value: integer `" + std::to_string(n) + "`, expected " + std::string(expected);
}

std::string invalid_length(std::size_t n, std::string_view expected) {
  return "invalid length " + std::to_string(n) + ", expected " + std::string(expected);
}

std::string missing_field(std::string_view key) {
  return "missing field `" + std::string(key) + "`";
}

std::string duplicate_field(std::string_view key) {
  return "duplicate field `" + std::string(key) + "`";
}

}  // namespace zl::json
