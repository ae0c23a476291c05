#pragma once
// The bytes a folder tree holds. Links are never followed: a symbolic link
// counts with the size the listing reports for the link itself.

#include <cstdint>
#include <filesystem>

namespace zl::install {

// Never fails: what cannot be listed or read counts 0.
std::uint64_t dir_size(const std::filesystem::path& folder);

// The size the listing reports for one entry that is not a folder (for a
// link: its own size, never its target's).
std::uint64_t listed_size(const std::filesystem::directory_entry& entry);

}  // namespace zl::install
