/*
 * Reads hotkey bindings from a parsed JSON value and writes the results of registering them.
 * Reading goes through one record shape, used for a single binding and for each element of a list;
 * writing appends to a string that the caller owns.
 */
#include "model/hotkey_binding.hpp"

#include <array>

#include "model/json_fields.hpp"
#include "model/json_object_writer.hpp"

namespace zl {
namespace {

constexpr std::array<std::string_view, 2> kKeys{"action", "accelerator"};

// Field 0 is the action and field 1 the accelerator, following the order of kKeys. Both must be
// strings, and the text is stored untrimmed.
Status read_field(HotkeyBinding& binding, std::size_t field, const json::Value& value) {
  auto text = json::read_string(value);
  if (!text) return text.error();
  (field == 0 ? binding.action : binding.accelerator) = std::move(text).value();
  return {};
}

const json::RecordShape<HotkeyBinding> kShape{
    "struct HotkeyBinding", "struct HotkeyBinding with 2 elements", kKeys, 2, read_field};

}  // namespace

Result<HotkeyBinding> read_hotkey_binding(const json::Value& value) {
  return json::read_record(value, kShape);
}

Result<std::vector<HotkeyBinding>> read_hotkey_bindings(const json::Value& value) {
  return json::read_list<HotkeyBinding>(value, read_hotkey_binding);
}

std::string_view describe_hotkey_binding() { return kShape.name; }

// Appends without clearing, which lets the list writer below build its array in a single string.
void hotkey_result_to_json(const HotkeyResult& result, std::string& out) {
  json::ObjectWriter(out)
      .text("action", result.action)
      .text("accelerator", result.accelerator)
      .optional_text("error", result.error)
      .close();
}

std::string hotkey_results_json(std::vector<HotkeyResult> results) {
  std::string out = "[";
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (i > 0) out.push_back(',');
    hotkey_result_to_json(results[i], out);
  }
  out.push_back(']');
  return out;
}

}  // namespace zl
