#pragma once
// The two places the bridge start looks at: the folder of the running
// executable (the sidecar lies beside it) and the working directory (where
// the search for a development workspace begins). Tests install a double
// with platform::ScopedOverride<BridgeLocations>.

#include <filesystem>

#include "model/result.hpp"
#include "platform/seam.hpp"

namespace zl::bridge {

class BridgeLocations {
 public:
  virtual ~BridgeLocations() = default;
  // The folder holding this process's executable.
  virtual Result<std::filesystem::path> executable_folder() = 0;
  // The process's current working directory.
  virtual Result<std::filesystem::path> working_directory() = 0;
};

// The installed double, else the real places. Safe from any thread.
BridgeLocations& bridge_locations();

}  // namespace zl::bridge
