/*
 * Decodes Base64 by checking the whole text first and converting it afterwards, so no partial
 * output is ever returned. The checks build on each other: the scan finds where the symbols end,
 * the length and fill tests use that count, and the conversion loop then looks up symbols without
 * testing them again.
 */
#include "launcher_update/strict_base64.hpp"

#include <array>
#include <cstdint>

namespace zl::update {

namespace {

constexpr std::uint8_t kNoSymbol = 0xFF;

constexpr std::array<std::uint8_t, 256> make_symbol_values() {
  std::array<std::uint8_t, 256> values{};
  values.fill(kNoSymbol);
  constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return values;
}

constexpr std::array<std::uint8_t, 256> kSymbolValues = make_symbol_values();

Error invalid_symbol(unsigned char byte, std::size_t offset) {
  return fail("Invalid symbol " + std::to_string(byte) + ", offset " + std::to_string(offset) +
              ".");
}

}  // namespace

Result<std::string> decode_strict_base64(std::string_view text) {
  // Every byte must be a symbol, except a fill of "=" that runs to the end.
  std::size_t symbols = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Made unsigned so that bytes from 0x80 up index the table at 128 to 255; a signed char would
    // give a negative index.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '=') {
      for (std::size_t j = i + 1; j < text.size(); ++j) {
        // The error names the first "=", not the byte after it: "QQ=A" reports symbol 61 at offset
        // 2.
        if (text[j] != '=') return invalid_symbol('=', i);
      }
      symbols = i;
      break;
    }
    if (kSymbolValues[byte] == kNoSymbol) return invalid_symbol(byte, i);
  }

  const std::size_t leftover = symbols % 4;
  // A single symbol over holds only 6 bits, too few for a byte, and no fill could complete it.
  if (leftover == 1) return fail("Invalid input length: " + std::to_string(text.size()));
  const std::size_t fill = text.size() - symbols;
  // The outer % 4 turns 4 into 0 for a full last group. Leftover 2 needs two "=", 3 needs one and
  // 0 needs none, so "QQ=" and "====" both fail, while empty text passes and decodes to nothing.
  if (fill != (4 - leftover) % 4) return fail("Invalid padding");

  if (leftover != 0) {
    // 2 symbols give one byte (4 bits over), 3 give two bytes (2 bits over).
    const std::size_t last = symbols - 1;
    const auto byte = static_cast<unsigned char>(text[last]);
    const std::uint8_t surplus_mask = leftover == 2 ? 0x0F : 0x03;
    // In "QQ==" the last Q is 16 (010000), whose low four bits are zero, so it passes. In "QR=="
    // the R is 17 (010001) and is refused, though it would decode to the same byte.
    if ((kSymbolValues[byte] & surplus_mask) != 0) {
      return fail("Invalid last symbol " + std::to_string(byte) + ", offset " +
                  std::to_string(last) + ".");
    }
  }

  std::string out;
  out.reserve(symbols / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int bit_count = 0;
  for (std::size_t i = 0; i < symbols; ++i) {
    // Bits already written out are not cleared; they shift up and the 0xFF mask hides them. For
    // "QUI=", Q=16 and U=20 give 1044, and 1044 >> 4 is 65 ("A") with 4 bits kept; I=8 then yields
    // 66 ("B").
    bits = (bits << 6) | kSymbolValues[static_cast<unsigned char>(text[i])];
    bit_count += 6;
    if (bit_count >= 8) {
      bit_count -= 8;
      out.push_back(static_cast<char>((bits >> bit_count) & 0xFF));
    }
  }
  return out;
}

}  // namespace zl::update
