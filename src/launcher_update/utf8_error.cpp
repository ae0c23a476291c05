#include "launcher_update/utf8_error.hpp"

namespace zl::update {

namespace {

// The sequence length a lead byte announces (0: no lead byte) and the range
// its first continuation byte must lie in.
struct Lead {
  std::size_t length;
  unsigned char second_low, second_high;
};

Lead lead_of(unsigned char byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
  return {0, 0, 0};
}

}  // namespace

std::optional<std::string> first_utf8_error(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const Lead lead = lead_of(static_cast<unsigned char>(bytes[i]));
    if (lead.length == 0)
      return "invalid utf-8 sequence of 1 bytes from index " + std::to_string(i);
    std::size_t good = 1;
    while (good < lead.length) {
      if (i + good >= bytes.size())
        return "incomplete utf-8 byte sequence from index " + std::to_string(i);
      const auto next = static_cast<unsigned char>(bytes[i + good]);
      const bool fits = good == 1 ? (next >= lead.second_low && next <= lead.second_high)
                                  : (next >= 0x80 && next <= 0xBF);
      if (!fits) {
        return "invalid utf-8 sequence of " + std::to_string(good) + " bytes from index " +
               std::to_string(i);
      }
      ++good;
    }
    i += lead.length;
  }
  return std::nullopt;
}

}  // namespace zl::update
