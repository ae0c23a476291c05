/*
 * Asks the operating system for the executable's folder and the working directory, with the
 * implementation looked up through the seam on each call.
 */
#include "bridge_manager/bridge_locations.hpp"

#include <system_error>

#include "platform/os_error.hpp"
#include "platform/own_executable.hpp"

namespace zl::bridge {

namespace {

class RealLocations final : public BridgeLocations {
 public:
  Result<std::filesystem::path> executable_folder() override {
    return platform::own_executable_folder();
  }
  Result<std::filesystem::path> working_directory() override {
    std::error_code error;
    // The error_code overload keeps a failure, such as a deleted working directory, from throwing;
    // it becomes a failed Result below.
    std::filesystem::path cwd = std::filesystem::current_path(error);
    if (error) return platform::os_failure(error.value());
    return cwd;
  }
};

}  // namespace

BridgeLocations& bridge_locations() {
  // Static, so a reference to it stays valid after the return.
  static RealLocations real;
  return platform::detail::Seam<BridgeLocations>::current(real);
}

}  // namespace zl::bridge
