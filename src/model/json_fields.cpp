/*
 * Converts an already parsed Value into a plain C++ type, or fails with a reason that names what
 * was found. Integers are judged by the kind the Value holds, so 5.0 is refused as a float
 * although it is whole.
 */
#include "model/json_fields.hpp"

#include <limits>

namespace zl::json {

Result<std::string> read_string(const Value& value) {
  if (!value.is_string()) return fail(invalid_type(describe(value), "a string"));
  return value.as_string();
}

Result<std::uint64_t> read_u64(const Value& value) {
  if (value.is_u64()) return value.as_u64();
  if (value.is_i64()) return fail(invalid_integer_value(value.as_i64(), "u64"));
  return fail(invalid_type(describe(value), "u64"));
}

Result<std::uint32_t> read_u32(const Value& value) {
  if (value.is_u64()) {
    // The range test must come before the cast, which would silently turn 4294967296 into 0.
    if (value.as_u64() > std::numeric_limits<std::uint32_t>::max()) {
      return fail(invalid_integer_value(value.as_u64(), "u32"));
    }
    return static_cast<std::uint32_t>(value.as_u64());
  }
  if (value.is_i64()) return fail(invalid_integer_value(value.as_i64(), "u32"));
  return fail(invalid_type(describe(value), "u32"));
}

Result<bool> read_bool(const Value& value) {
  if (!value.is_bool()) return fail(invalid_type(describe(value), "a boolean"));
  return value.as_bool();
}

Result<std::vector<std::string>> read_string_list(const Value& value) {
  return read_list<std::string>(value, [](const Value& element) { return read_string(element); });
}

}  // namespace zl::json
