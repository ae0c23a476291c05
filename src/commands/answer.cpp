/*
 * Turns plain C++ values into the JSON text of a command's answer; the text builders leave quoting
 * to json::append_quoted, and only not_available_yet yields an error.
 */
#include "commands/answer.hpp"

namespace zl::commands {

Answer not_available_yet() { return fail(std::string(kNotAvailableYet)); }

Answer answer_null() { return std::string("null"); }

Answer answer_bool(bool value) { return std::string(value ? "true" : "false"); }

Answer answer_u64(std::uint64_t value) { return std::to_string(value); }

Answer answer_text(std::string_view text) {
  std::string out;
  json::append_quoted(out, text);
  return out;
}

Answer answer_optional_text(const std::optional<std::string>& text) {
  return text ? answer_text(*text) : answer_null();
}

Answer answer_text_list(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The comma goes before each text but the first, so an empty list gives [] and no comma
    // trails.
    if (i > 0) out += ',';
    json::append_quoted(out, texts[i]);
  }
  out += ']';
  return out;
}

Answer answer_value(const json::Value& value) { return json::to_compact(value); }

}  // namespace zl::commands
