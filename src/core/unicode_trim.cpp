#include "core/unicode_trim.hpp"

#include <cstdint>
#include <optional>

#include "model/utf8.hpp"

namespace zl::core {
namespace {

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

struct Decoded {
  char32_t code_point;
  std::size_t length;
};

// Decodes the code point starting at `pos`, or nothing for invalid UTF-8
// (truncated, overlong, a bad continuation byte, a surrogate).
std::optional<Decoded> decode_at(std::string_view text, std::size_t pos) {
  std::size_t next = pos;
  bool valid = false;
  const char32_t code_point = utf8::decode(text, next, &valid);
  if (!valid) return std::nullopt;
  return Decoded{code_point, next - pos};
}

}  // namespace

std::string_view trim_unicode_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto decoded = decode_at(text, begin);
    if (!decoded || !is_white_space(decoded->code_point)) break;
    begin += decoded->length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Step back to the start of the last code point (at most 3 bytes back).
    std::size_t start = end - 1;
    while (start > begin && end - start < 3 &&
           (static_cast<std::uint8_t>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    const auto decoded = decode_at(text, start);
    if (!decoded || start + decoded->length != end || !is_white_space(decoded->code_point)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace zl::core
