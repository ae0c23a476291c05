#pragma once
// The entry names of a ZIP archive exactly as its central directory stores
// them, in index order. libzip replaces NUL bytes inside names, so the
// safety check reads the stored bytes itself.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zl::install {

// Nothing when the central directory cannot be found or read.
std::optional<std::vector<std::string>> read_raw_entry_names(const std::filesystem::path& archive);

// Fills `out` with `length` bytes from `offset`; false when they cannot all
// be read.
using ReadBytesAt = std::function<bool(std::uint64_t offset, std::size_t length, std::string& out)>;

// The same reading over any source of `size` bytes.
std::optional<std::vector<std::string>> read_raw_entry_names(std::uint64_t size,
                                                             const ReadBytesAt& read_at);

}  // namespace zl::install
