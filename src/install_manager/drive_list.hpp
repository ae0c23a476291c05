#pragma once
// The drives a library can live on (command list_drives): the fixed and
// removable mounted file systems with their sizes, labels and a proposed,
// writable "Zolvex Games" folder on each.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zl::install {

struct DriveInfo {
  std::string path;            // the mount point
  std::string label;           // the volume label, or "Local Disk" / "Removable Disk"
  std::uint64_t free = 0;      // bytes available to the current user
  std::uint64_t total = 0;     // bytes of the volume
  bool removable = false;
  std::string base;            // the proposed library folder, empty when none is usable
  bool usable = false;         // a writable base folder was found
};

// Lists the drives in ascending mount-point order; never fails. Creates a
// "Zolvex Games" folder on every drive where one can be written.
std::vector<DriveInfo> list_drives();

// True when the folder exists or could be created and a test file could be
// written in it (the test file is deleted again, the folder stays).
bool is_writable_dir(const std::filesystem::path& folder);

}  // namespace zl::install
