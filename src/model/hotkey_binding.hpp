#pragma once
// HotkeyBinding: one element of the set_hotkeys argument "bindings";
// HotkeyResult: one element of its answer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl {

struct HotkeyBinding {
  std::string action;
  std::string accelerator;  // untrimmed, as the page sent it
  friend bool operator==(const HotkeyBinding&, const HotkeyBinding&) = default;
};

struct HotkeyResult {
  std::string action;
  std::string accelerator;           // trimmed
  std::optional<std::string> error;  // none when the hotkey was registered
};

// The "bindings" value: an array ("a sequence") of bindings; the first bad
// element fails the whole list. The failure is the bare reason.
Result<std::vector<HotkeyBinding>> read_hotkey_bindings(const json::Value& value);
// One binding: {"action","accelerator"} or [action, accelerator].
Result<HotkeyBinding> read_hotkey_binding(const json::Value& value);
std::string_view describe_hotkey_binding();  // "struct HotkeyBinding"

// Appends {"action":…,"accelerator":…,"error":…|null}.
void hotkey_result_to_json(const HotkeyResult& result, std::string& out);
// The set_hotkeys answer: "[…]" in list order, "[]" when empty.
std::string hotkey_results_json(std::vector<HotkeyResult> results);

}  // namespace zl
