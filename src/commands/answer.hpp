#pragma once
// The answer of one command: its success value as compact JSON text, or one
// error sentence that reaches the page unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::commands {

using Answer = Result<std::string>;

// The answer of a command whose body has not been built yet.
inline constexpr std::string_view kNotAvailableYet = "This command is not available yet.";
Answer not_available_yet();

Answer answer_null();
Answer answer_bool(bool value);
Answer answer_u64(std::uint64_t value);
Answer answer_text(std::string_view text);
// The text, or null when there is none.
Answer answer_optional_text(const std::optional<std::string>& text);
Answer answer_text_list(const std::vector<std::string>& texts);
// Any parsed value in its compact form (object keys in ascending byte order).
Answer answer_value(const json::Value& value);

}  // namespace zl::commands
