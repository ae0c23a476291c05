/*
 * Asks the platform for the front program's executable path and reduces it to a process name.
 */
#include "keystrokes/foreground_process.hpp"

#include "keystrokes/process_name.hpp"
#include "platform/foreground_window.hpp"

namespace zl::keys {

std::optional<std::string> foreground_process() {
  auto path = platform::foreground_executable_path();
  if (!path) return std::nullopt;
  return process_name_from_path(*path);
}

}  // namespace zl::keys
