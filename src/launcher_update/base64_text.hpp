#pragma once
// Texts that travel as Base64: the update-signing public key of the
// configuration and the signature sent with an update download.

#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::update {

// The decoded text: strict Base64 (strict_base64.hpp) that must decode to
// UTF-8. Errors: "not base64: {description}" and "not utf-8: {description}"
// (utf8_error.hpp).
Result<std::string> decode_base64_text(std::string_view text);

}  // namespace zl::update
