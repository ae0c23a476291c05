#pragma once
// How reader errors describe a value they found, and the error texts built
// from those descriptions.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/json_value.hpp"

namespace zl::json {

// "null", "boolean `true`", "integer `5`", "integer `-5`", "floating point
// `1000.0`", `string "…"`, "sequence", "map".
std::string describe(const Value& value);

// "floating point `1.5`": positional notation with the shortest digits that
// read back to the same double, ".0" added when the value is integral.
std::string describe_float(double value);

// `string "…"` with the code-point escape quoting.
std::string describe_string(std::string_view text);

// "invalid type: {found}, expected {expected}"
std::string invalid_type(std::string_view found, std::string_view expected);
// "invalid value: integer `{n}`, expected {expected}"
std::string invalid_integer_value(std::int64_t n, std::string_view expected);
std::string invalid_integer_value(std::uint64_t n, std::string_view expected);
// "invalid length {n}, expected {expected}"
std::string invalid_length(std::size_t n, std::string_view expected);
// "missing field `{key}`" / "duplicate field `{key}`"
std::string missing_field(std::string_view key);
std::string duplicate_field(std::string_view key);

}  // namespace zl::json
