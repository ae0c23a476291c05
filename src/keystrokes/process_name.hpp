#pragma once
// The normal form of a program name, shared by the foreground query and the
// press_keys target.

#include <string>
#include <string_view>

namespace zl::keys {

// The file name of an executable path (after the last "\" or "/"), every
// trailing ".exe" then every trailing ".EXE" removed, ASCII lower-cased.
std::string process_name_from_path(std::string_view path);

// A target as the page names it: white space trimmed at both ends, then the
// same extension removal and lower-casing.
std::string normalise_target(std::string_view target);

}  // namespace zl::keys
