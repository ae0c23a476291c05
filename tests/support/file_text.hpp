// Whole-file text helpers for tests: read a file's bytes, write a file (folders created).
#pragma once

#include <filesystem>
#include <string>

namespace zl::test {

// The file's bytes, or "" when it cannot be opened.
std::string read_text(const std::filesystem::path& path);

// Writes `text` as the whole file, creating its folders first.
void write_text(const std::filesystem::path& path, const std::string& text);

}  // namespace zl::test
