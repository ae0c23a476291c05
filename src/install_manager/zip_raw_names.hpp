#pragma once
// The entry names of a ZIP archive exactly as its central directory stores
// them, in index order. libzip replaces NUL bytes inside names, so the
// safety check reads the stored bytes itself.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zl::install {

// Nothing when the central directory cannot be found or read.
std::optional<std::vector<std::string>> read_raw_entry_names(const std::filesystem::path& archive);

}  // namespace zl::install
