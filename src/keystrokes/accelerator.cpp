/*
 * Turns the text of a hotkey into a modifier set, a canonical key code and a number for comparing
 * hotkeys. Each part between plus signs is trimmed, lower-cased and tried as a modifier first,
 * then looked up in the one key table. That table also supplies the canonical spelling and the
 * list of codes, so the parser and the list cannot drift apart.
 */
#include "keystrokes/accelerator.hpp"

#include <optional>
#include <vector>

#include "core/unicode_trim.hpp"

namespace zl::keys {
namespace {

struct KeyName {
  std::string code;                  // canonical
  std::vector<std::string> aliases;  // lower-case
};

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Built once on first use. A key's position goes into Accelerator::identity, so inserting a key in
// the middle changes the identity of those after it.
const std::vector<KeyName>& key_names() {
  static const std::vector<KeyName> names = [] {
    std::vector<KeyName> keys;
    for (char c = 'A'; c <= 'Z'; ++c) {
      keys.push_back({std::string("Key") + c, {std::string(1, static_cast<char>(c - 'A' + 'a'))}});
    }
    for (char c = '0'; c <= '9'; ++c)
      keys.push_back({std::string("Digit") + c, {std::string(1, c)}});
    for (int n = 1; n <= 24; ++n) keys.push_back({"F" + std::to_string(n), {}});
    for (char c = '0'; c <= '9'; ++c) keys.push_back({std::string("Numpad") + c, {}});
    // An empty alias list is enough for keys known only by their code, because key_index compares
    // the lower-cased code as well.
    const std::vector<KeyName> named{
        {"NumpadAdd", {}},
        {"NumpadSubtract", {}},
        {"NumpadMultiply", {}},
        {"NumpadDivide", {}},
        {"NumpadDecimal", {}},
        {"NumpadEnter", {}},
        {"ArrowUp", {"up"}},
        {"ArrowDown", {"down"}},
        {"ArrowLeft", {"left"}},
        {"ArrowRight", {"right"}},
        {"PageUp", {}},
        {"PageDown", {}},
        {"Home", {}},
        {"End", {}},
        {"Insert", {}},
        {"Delete", {}},
        {"Backspace", {}},
        {"Enter", {"return"}},
        {"Space", {}},
        {"Tab", {}},
        {"Escape", {"esc"}},
        {"Minus", {"-"}},
        {"Equal", {"="}},
        {"BracketLeft", {"["}},
        {"BracketRight", {"]"}},
        {"Backslash", {"\\"}},
        {"Semicolon", {";"}},
        {"Quote", {"'"}},
        {"Comma", {","}},
        {"Period", {"."}},
        {"Slash", {"/"}},
        {"Backquote", {"`"}},
        {"NumLock", {}},
        {"ScrollLock", {}},
        {"PrintScreen", {}},
        {"Pause", {}},
    };
    keys.insert(keys.end(), named.begin(), named.end());
    return keys;
  }();
  return names;
}

std::optional<std::uint8_t> modifier_bit(const std::string& lower) {
  // The combined "command or control" spellings mean Control here, while "command" and "cmd" alone
  // mean Super.
  if (lower == "control" || lower == "ctrl" || lower == "commandorcontrol" ||
      lower == "commandorctrl" || lower == "cmdorctrl" || lower == "cmdorcontrol") {
    return platform::kHotkeyControl;
  }
  if (lower == "alt" || lower == "option") return platform::kHotkeyAlt;
  if (lower == "shift") return platform::kHotkeyShift;
  if (lower == "super" || lower == "meta" || lower == "command" || lower == "cmd") {
    return platform::kHotkeySuper;
  }
  return std::nullopt;
}

// Index of the key in key_names(), by canonical code or alias.
std::optional<std::size_t> key_index(const std::string& lower) {
  const auto& names = key_names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (ascii_lower(names[i].code) == lower) return i;
    for (const auto& alias : names[i].aliases) {
      if (alias == lower) return i;
    }
  }
  return std::nullopt;
}

}  // namespace

Result<Accelerator> parse_accelerator(std::string_view text) {
  const std::string quoted = "\"" + std::string(text) + "\"";
  std::uint8_t modifiers = 0;
  std::optional<std::size_t> key;
  std::size_t start = 0;
  while (true) {
    const std::size_t plus = text.find('+', start);
    const std::string_view part = core::trim_unicode_space(
        text.substr(start, plus == std::string_view::npos ? text.size() - start : plus - start));
    // The plus sign only separates, so "Ctrl++" and "Ctrl+" fail here, as does an empty text; the
    // numpad's plus key has to be written NumpadAdd.
    if (part.empty()) return fail("the hotkey " + quoted + " has an empty part");
    const std::string lower = ascii_lower(part);
    if (auto bit = modifier_bit(lower)) {
      // Repeating a modifier changes nothing: "Ctrl+Control+A" gives the same set as "Ctrl+A".
      modifiers |= *bit;
    } else if (auto index = key_index(lower)) {
      // A second key is refused even when it is the same one, as in "A+A".
      if (key) return fail("the hotkey " + quoted + " names more than one key");
      key = index;
    } else {
      return fail("the hotkey " + quoted + " names an unknown key \"" + std::string(part) + "\"");
    }
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  if (!key) return fail("the hotkey " + quoted + " names no key, only modifiers");
  Accelerator accelerator;
  accelerator.chord.modifiers = modifiers;
  accelerator.chord.key_code = key_names()[*key].code;
  // The modifiers take the low 8 bits and the table position plus one the bits above. F1 stands at
  // position 36, after 26 letters and 10 digits, so without modifiers its identity is 37 << 8 =
  // 9472. The added one keeps KeyA, at position 0, apart from a bare modifier set.
  accelerator.identity =
      static_cast<std::uint32_t>(modifiers) | static_cast<std::uint32_t>(*key + 1) << 8;
  return accelerator;
}

std::vector<std::string> accelerator_key_codes() {
  std::vector<std::string> codes;
  for (const auto& key : key_names()) codes.push_back(key.code);
  return codes;
}

}  // namespace zl::keys
