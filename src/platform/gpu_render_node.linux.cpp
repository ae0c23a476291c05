#include "platform/gpu_render_node.hpp"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zl::platform {

bool gpu_render_node_available() {
  std::error_code error;
  std::filesystem::directory_iterator entries("/dev/dri", error);
  if (error) return false;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") && ::access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  }
  return false;
}

}  // namespace zl::platform
