#pragma once
// The one write probe of a folder: writes "ok" to ".zolvex-write-test" in it
// and removes the file again. Whatever is at that name first (a file, a
// link, a named pipe) is removed, never followed or waited on (a folder there
// answers "Is a directory"), and the probe is created anew (create_new: O_EXCL, no link followed).
// Used by set_library_path and list_drives.

#include <filesystem>
#include <string_view>

#include "model/result.hpp"

namespace zl::install {

inline constexpr std::string_view kWriteProbeName = ".zolvex-write-test";

// Success, or the system's error text of the step that failed.
Status probe_write(const std::filesystem::path& folder);

}  // namespace zl::install
