/*
 * Reads a string or an unsigned integer at the reader's cursor and reports anything else with its
 * position. The next byte decides whether the typed read is tried; otherwise describe_next names
 * what is there, and a syntax error inside that value takes precedence over the type error.
 */
#include "model/json_text_fields.hpp"

namespace zl::json {

Result<std::string> read_string(TextReader& reader) {
  auto c = reader.peek();
  if (c && *c == '"') return reader.read_string();
  auto found = reader.describe_next();
  if (!found) return found.error();
  return reader.error_here(invalid_type(*found, "a string"));
}

Result<std::uint64_t> read_u64(TextReader& reader) {
  auto c = reader.peek();
  if (c && (*c == '-' || (*c >= '0' && *c <= '9'))) {
    auto number = reader.read_number();
    if (!number) return number.error();
    if (number->is_u64()) return number->as_u64();
    if (number->is_i64()) return reader.error_here(invalid_integer_value(number->as_i64(), "u64"));
    return reader.error_here(invalid_type(describe(*number), "u64"));
  }
  auto found = reader.describe_next();
  if (!found) return found.error();
  return reader.error_here(invalid_type(*found, "u64"));
}

}  // namespace zl::json
