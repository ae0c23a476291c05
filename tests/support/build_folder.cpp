/*
 * Climbs from the test binary's folder towards the root looking for CMakeCache.txt, and uses the
 * current directory if the binary's location is unknown.
 */
#include "support/build_folder.hpp"

#include <system_error>

#include "platform/own_executable.hpp"

namespace zl::test {

std::filesystem::path build_folder() {
  auto own = platform::own_executable_folder();
  if (!own) return std::filesystem::current_path();
  for (std::filesystem::path folder = *own;; folder = folder.parent_path()) {
    std::error_code error;
    if (std::filesystem::exists(folder / "CMakeCache.txt", error)) return folder;
    // The root is its own parent, which ends the climb.
    if (folder == folder.parent_path()) break;
  }
  return *own;
}

}  // namespace zl::test
