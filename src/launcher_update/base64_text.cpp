/*
 * Decodes in two steps, Base64 then a UTF-8 check, and prefixes each failure with the step that
 * refused the text.
 */
#include "launcher_update/base64_text.hpp"

#include "launcher_update/strict_base64.hpp"
#include "launcher_update/utf8_error.hpp"

namespace zl::update {

Result<std::string> decode_base64_text(std::string_view text) {
  auto bytes = decode_strict_base64(text);
  if (!bytes) return fail("not base64: " + bytes.message());
  if (auto bad = first_utf8_error(*bytes)) return fail("not utf-8: " + *bad);
  return std::move(bytes).value();
}

}  // namespace zl::update
