#pragma once
// Parsing a whole JSON text into a Value (the argument mode: command
// arguments, backend answers). Objects keep the last of repeated keys and
// visit their keys in ascending byte order; nesting is limited to 128
// levels; only white space may surround the value. Errors end with
// " at line L column C".

#include <string_view>

#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::json {

Result<Value> parse_argument(std::string_view text);

// The text that a reader gives for bytes that are not UTF-8.
inline constexpr std::string_view kNotUtf8 = "stream did not contain valid UTF-8";

}  // namespace zl::json
