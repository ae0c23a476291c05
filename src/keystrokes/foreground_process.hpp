#pragma once
// Which program is in front.

#include <optional>
#include <string>

namespace zl::keys {

// The process name (see process_name.hpp) of the program that owns the
// active window, or none when it cannot be told. Safe from any thread.
std::optional<std::string> foreground_process();

}  // namespace zl::keys
