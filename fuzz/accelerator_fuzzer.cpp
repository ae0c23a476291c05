// Feeds arbitrary bytes to the hotkey accelerator parser and checks that an
// accepted accelerator reads the same when written out canonically.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "keystrokes/accelerator.hpp"

namespace {

std::string canonical_text(const zl::platform::HotkeyChord& chord) {
  std::string text;
  if (chord.modifiers & zl::platform::kHotkeyControl) text += "Control+";
  if (chord.modifiers & zl::platform::kHotkeyAlt) text += "Alt+";
  if (chord.modifiers & zl::platform::kHotkeyShift) text += "Shift+";
  if (chord.modifiers & zl::platform::kHotkeySuper) text += "Super+";
  return text + chord.key_code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = zl::keys::parse_accelerator(text);
  if (!parsed.ok()) return 0;
  auto again = zl::keys::parse_accelerator(canonical_text(parsed->chord));
  if (!again.ok() || again->identity != parsed->identity) std::abort();
  return 0;
}
