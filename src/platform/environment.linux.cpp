/*
 * Wraps the C environment calls, turning null pointers and return codes into optional and bool.
 */
#include "platform/environment.hpp"

#include <cstdlib>

namespace zl::platform {

std::optional<std::string> environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  // Copied, because a later setenv or unsetenv may invalidate getenv's pointer.
  return std::string(value);
}

bool set_environment_variable_if_unset(const char* name, const char* value) {
  if (std::getenv(name) != nullptr) return false;
  return ::setenv(name, value, 0) == 0;
}

void unset_environment_variable(const char* name) { ::unsetenv(name); }

}  // namespace zl::platform
