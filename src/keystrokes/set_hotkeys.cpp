/*
 * Rebuilds the hotkey set from nothing. Each binding passes trimming, parsing, the duplicate check
 * and registration in that order, and the first step that refuses it supplies the entry's error. A
 * refused binding does not stop those after it.
 */
#include "keystrokes/set_hotkeys.hpp"

#include <set>

#include "core/unicode_trim.hpp"
#include "keystrokes/accelerator.hpp"
#include "keystrokes/hotkey_handler.hpp"

namespace zl::keys {

std::vector<HotkeyOutcome> set_hotkeys(const std::vector<HotkeyRequest>& bindings,
                                       platform::GlobalHotkeys& facility,
                                       const std::function<void(std::string_view)>& log) {
  // A failed clear is only logged; the new bindings are still tried.
  if (auto cleared = facility.unregister_all(); !cleared) {
    log("hotkeys: could not clear the old set: " + cleared.message());
  }
  std::set<std::uint32_t> claimed;
  std::vector<HotkeyOutcome> outcomes;
  std::size_t refused = 0;
  for (const auto& binding : bindings) {
    const std::string accelerator(core::trim_unicode_space(binding.accelerator));
    if (accelerator.empty()) continue;

    std::optional<std::string> error;
    auto parsed = parse_accelerator(accelerator);
    // The identity is claimed before registration, so a combination the facility refused still
    // makes a later repeat a duplicate.
    if (!parsed) {
      error = parsed.message();
    } else if (!claimed.insert(parsed->identity).second) {
      error = std::string(kDuplicateHotkey);
    } else if (auto registered =
                   facility.register_hotkey(parsed->chord, hotkey_handler(binding.action));
               !registered) {
      error = registered.message();
    }
    if (error) {
      ++refused;
      log("hotkey " + binding.action + " (" + accelerator + ") not registered: " + *error);
    }
    outcomes.push_back({binding.action, accelerator, std::move(error)});
  }
  // Blank accelerators count in neither number, since they never reach outcomes.
  log("hotkeys: " + std::to_string(outcomes.size() - refused) + " registered, " +
      std::to_string(refused) + " refused");
  return outcomes;
}

}  // namespace zl::keys
