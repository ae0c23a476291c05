/*
 * Parses one complete JSON text into a Value, checking UTF-8 first because TextReader::read_string
 * copies unescaped bytes without checking their encoding.
 */
#include "model/json_parse.hpp"

#include "model/json_text_reader.hpp"
#include "model/utf8.hpp"

namespace zl::json {

Result<Value> parse_argument(std::string_view text) {
  if (!utf8::is_valid(text)) return fail(std::string(kNotUtf8));
  TextReader reader(text);
  auto value = reader.read_value();
  if (!value) return value.error();
  if (auto end = reader.finish(); !end) return end.error();
  return value;
}

}  // namespace zl::json
