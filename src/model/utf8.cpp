/*
 * Checks, decodes and encodes UTF-8. first_fault classifies lead bytes through lead_of and tells a
 * wrong byte from a text that merely ends too early. decode works on its own, computing the code
 * point and checking it afterwards, and is_valid runs it over the non-ASCII parts.
 */
#include "model/utf8.hpp"

namespace zl::utf8 {
namespace {

// The sequence length a lead byte announces (0: no lead byte) and the range
// its first continuation byte must lie in (no overlongs, no surrogates,
// nothing above U+10FFFF).
struct Lead {
  std::size_t length;
  unsigned char second_low, second_high;
};

Lead lead_of(unsigned char byte) {
  if (byte < 0x80) return {1, 0, 0};
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to length 0.
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::optional<Fault> first_fault(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const Lead lead = lead_of(static_cast<unsigned char>(text[i]));
    if (lead.length == 0) return Fault{i, 1, false};
    for (std::size_t good = 1; good < lead.length; ++good) {
      // With E2 82 at the end of the text this reports two good bytes and incomplete; with E2 82
      // 41 the check below reports two good bytes and not incomplete.
      if (i + good >= text.size()) return Fault{i, good, true};
      const auto next = static_cast<unsigned char>(text[i + good]);
      const bool fits = good == 1 ? (next >= lead.second_low && next <= lead.second_high)
                                  : (next >= 0x80 && next <= 0xBF);
      if (!fits) return Fault{i, good, false};
    }
    i += lead.length;
  }
  return std::nullopt;
}

// pos must lie inside the text, since the lead byte is read before any check.
char32_t decode(std::string_view text, std::size_t& pos, bool* valid) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  auto invalid = [&]() -> char32_t {
    if (valid) *valid = false;
    // One byte is skipped whatever length the lead announced, so a loop over the text moves on and
    // a valid character right after the bad byte is still found.
    ++pos;
    return U'\uFFFD';
  };
  if (valid) *valid = true;
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length;
  char32_t cp;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return invalid();
  }
  if (pos + length > text.size()) return invalid();
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return invalid();
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return invalid();
  pos += length;
  return cp;
}

bool is_valid(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    bool ok = true;
    decode(text, pos, &ok);
    if (!ok) return false;
  }
  return true;
}

// The size of cp alone picks the length, so the caller must pass a real code point: no surrogate
// and nothing above 0x10FFFF.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace zl::utf8
