#pragma once
// The drives a library can live on (command list_drives): the fixed and
// removable mounted file systems with their sizes, labels and a proposed,
// writable "Zolvex Games" folder on each.

#include <filesystem>
#include <string>
#include <vector>

#include "model/command_results.hpp"

namespace zl::install {

// Lists the drives in ascending mount-point order; never fails. Creates a
// "Zolvex Games" folder on every drive where one can be written.
std::vector<DriveInfo> list_drives();

// True when the folder exists or could be created and a test file could be
// written in it (the test file is deleted again, the folder stays).
bool is_writable_dir(const std::filesystem::path& folder);

}  // namespace zl::install
