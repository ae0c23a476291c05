#pragma once
// library-history.txt: the folders that were the library earlier (and the
// destinations games were moved to), one per line. It only grows.

#include <filesystem>
#include <string>
#include <vector>

namespace zl::install {

// Appends the folder's text as a line unless a line, trimmed, equals it byte
// for byte. Never fails.
void remember_library(const std::filesystem::path& folder);

// The file's lines, each trimmed, empty ones left out; nothing when the file
// is missing or unreadable.
std::vector<std::string> library_history_lines();

}  // namespace zl::install
