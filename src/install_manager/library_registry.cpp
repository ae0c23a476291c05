/*
 * Converts the library folder's text between the program's UTF-8 and the UTF-16 the registry
 * holds. Reading takes two queries of the same value, one for its size and one for its data, then
 * converts, strips and trims. Saving makes sure the key exists before it writes the value. No
 * state is kept between calls, so each read sees what the registry holds at that moment.
 */
#include "install_manager/library_registry.hpp"

#include <cstdint>
#include <vector>

#include "core/unicode_trim.hpp"
#include "model/utf8.hpp"
#include "platform/registry.hpp"

namespace zl::install {
namespace {

constexpr std::string_view kKeyPath = "Software\\Zolvex\\Larkspin";
constexpr std::string_view kValueName = "LibraryPath";

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string from_utf16(const std::vector<char16_t>& units) {
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // Each half gives 10 bits: D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      utf8::append(out,
                   0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      utf8::append(out, 0xFFFD);
    } else {
      utf8::append(out, u);
    }
  }
  return out;
}

// UTF-8 to UTF-16 units; each byte of a malformed sequence becomes U+FFFD.
std::vector<char16_t> to_utf16(std::string_view text) {
  std::vector<char16_t> units;
  for (std::size_t i = 0; i < text.size();) {
    // decode moves i forward itself, which is why the loop header has no increment.
    const char32_t c = utf8::decode(text, i);
    if (c >= 0x10000) {
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  return units;
}

}  // namespace

std::optional<std::string> read_library_path() {
  auto& store = platform::registry();
  std::uint32_t size = 0;
  if (store.get_value(kKeyPath, kValueName, platform::reg_flags::rt_reg_sz, nullptr, nullptr,
                      &size) != 0 ||
      size == 0) {
    return std::nullopt;
  }
  // size counts bytes, so it is rounded up to whole units: 7 bytes need 4 units.
  std::vector<char16_t> units((size + 1) / 2, u'\0');
  if (store.get_value(kKeyPath, kValueName, platform::reg_flags::rt_reg_sz, nullptr, units.data(),
                      &size) != 0) {
    return std::nullopt;
  }
  // The whole buffer is converted, terminator included. The NULs must go before the trim, or a
  // space in front of them would not be at the end.
  std::string text = from_utf16(units);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  std::string trimmed(core::trim_unicode_space(text));
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

Status save_library_path(std::string_view folder_text) {
  auto& store = platform::registry();
  if (const long created = store.create_key(kKeyPath); created != 0) {
    return fail("could not open the registry key: error " + std::to_string(created),
                static_cast<int>(created));
  }
  std::vector<char16_t> units = to_utf16(folder_text);
  // The terminator is part of the stored size: a text of 4 units is written as 5 units, 10 bytes.
  units.push_back(u'\0');
  const auto bytes = static_cast<std::uint32_t>(units.size() * sizeof(char16_t));
  if (const long stored =
          store.set_value(kKeyPath, kValueName, platform::RegType::sz, units.data(), bytes);
      stored != 0) {
    return fail("could not save the library location: error " + std::to_string(stored),
                static_cast<int>(stored));
  }
  return {};
}

}  // namespace zl::install
