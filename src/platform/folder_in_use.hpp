#pragma once
// Whether another process runs from a folder: its program, or a file it has
// mapped (a library, a data file), lies inside the folder. On Linux this
// reads /proc/<pid>/exe and /proc/<pid>/maps of every process it may look at.

#include <filesystem>
#include <optional>

namespace zl::platform {

// The first file inside `folder` that another process is running or has
// mapped (its path as that process sees it); nothing when there is none.
std::optional<std::filesystem::path> file_run_from_folder(const std::filesystem::path& folder);

}  // namespace zl::platform
