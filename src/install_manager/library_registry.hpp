#pragma once
// The stored library location: the value LibraryPath (REG_SZ) under
// HKCU\Software\Zolvex\Larkspin.

#include <optional>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::install {

// The value's text with trailing NULs removed and trimmed; nothing when the
// value is absent, unreadable or empty.
std::optional<std::string> read_library_path();

// Stores the text; "could not open the registry key: error {}" or
// "could not save the library location: error {}" on failure.
Status save_library_path(std::string_view folder_text);

}  // namespace zl::install
