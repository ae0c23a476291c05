/*
 * Finds the running executable by reading the link /proc/self/exe; the folder is the parent of
 * that path, and a failed read is passed on unchanged.
 */
#include "platform/own_executable.hpp"

#include <system_error>

#include "platform/os_error.hpp"

namespace zl::platform {

Result<std::filesystem::path> own_executable_path() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return os_failure(error.value());
  return path;
}

Result<std::filesystem::path> own_executable_folder() {
  auto path = own_executable_path();
  if (!path) return path.error();
  return path->parent_path();
}

}  // namespace zl::platform
