#pragma once
// Test double of the volume table: a fixed list of mounts and their sizes.

#include <map>
#include <string>
#include <vector>

#include "platform/mounted_volumes.hpp"
#include "platform/os_error.hpp"

namespace zl::platform {

class FakeVolumeTable : public VolumeTable {
 public:
  std::vector<MountedVolume> volumes;
  std::map<std::string, VolumeSpace> spaces;  // mount point -> sizes; absent: statvfs fails

  std::vector<MountedVolume> mounted_volumes() override { return volumes; }
  Result<VolumeSpace> space(const std::string& mount_point) override {
    const auto it = spaces.find(mount_point);
    if (it == spaces.end()) return os_failure(ENOENT);
    return it->second;
  }
};

}  // namespace zl::platform
