/*
 * Translates key names into stored scan codes through a fixed table, one name at a time or for a
 * whole combination. Only case is forgiven: names are neither trimmed nor given aliases, so
 * "Escape" is found and "esc" is not.
 */
#include "keystrokes/key_table.hpp"

#include <array>
#include <utility>

#include "model/shown_value.hpp"

namespace zl::keys {
namespace {

// Codes above 0x7F carry the extended mark: "up" is 0xC8, which is 0x80 plus scan code 0x48. The
// array size has to follow the rows, since a size too large would leave rows with an empty name
// and code 0.
constexpr std::array<std::pair<std::string_view, std::uint16_t>, 65> kKeys{{
    {"a", 0x1E},     {"b", 0x30},      {"c", 0x2E},     {"d", 0x20},      {"e", 0x12},
    {"f", 0x21},     {"g", 0x22},      {"h", 0x23},     {"i", 0x17},      {"j", 0x24},
    {"k", 0x25},     {"l", 0x26},      {"m", 0x32},     {"n", 0x31},      {"o", 0x18},
    {"p", 0x19},     {"q", 0x10},      {"r", 0x13},     {"s", 0x1F},      {"t", 0x14},
    {"u", 0x16},     {"v", 0x2F},      {"w", 0x11},     {"x", 0x2D},      {"y", 0x15},
    {"z", 0x2C},     {"1", 0x02},      {"2", 0x03},     {"3", 0x04},      {"4", 0x05},
    {"5", 0x06},     {"6", 0x07},      {"7", 0x08},     {"8", 0x09},      {"9", 0x0A},
    {"0", 0x0B},     {"f1", 0x3B},     {"f2", 0x3C},    {"f3", 0x3D},     {"f4", 0x3E},
    {"f5", 0x3F},    {"f6", 0x40},     {"f7", 0x41},    {"f8", 0x42},     {"f9", 0x43},
    {"f10", 0x44},   {"f11", 0x57},    {"f12", 0x58},   {"up", 0xC8},     {"down", 0xD0},
    {"left", 0xCB},  {"right", 0xCD},  {"ctrl", 0x1D},  {"alt", 0x38},    {"shift", 0x2A},
    {"space", 0x39}, {"enter", 0x1C},  {"tab", 0x0F},   {"escape", 0x01}, {"backspace", 0x0E},
    {"minus", 0x0C}, {"equals", 0x0D}, {"comma", 0x33}, {"period", 0x34}, {"slash", 0x35},
}};

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

Result<std::uint16_t> scan_code_for_key(std::string_view name) {
  const std::string lower = ascii_lower(name);
  for (const auto& [key, code] : kKeys) {
    if (key == lower) return code;
  }
  return fail("unknown key: " + shown_value(name));
}

Result<std::vector<std::uint16_t>> collect_scan_codes(const std::vector<std::string>& combo) {
  std::vector<std::uint16_t> codes;
  codes.reserve(combo.size());
  // Order and duplicates are kept, because the caller presses the keys in this order; an empty
  // combination gives an empty list, not an error.
  for (const auto& name : combo) {
    auto code = scan_code_for_key(name);
    if (!code) return code.error();
    codes.push_back(*code);
  }
  return codes;
}

}  // namespace zl::keys
