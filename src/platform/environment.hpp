#pragma once
// The process's own environment variables.

#include <optional>
#include <string>

namespace zl::platform {

// The value of `name`, or nothing when it is unset.
[[nodiscard]] std::optional<std::string> environment_variable(const char* name);

// Sets `name` to `value` unless it is already set (even to an empty value);
// true when this call set it.
bool set_environment_variable_if_unset(const char* name, const char* value);

void unset_environment_variable(const char* name);

}  // namespace zl::platform
