/*
 * Locates the source tree through ZL_SOURCE_DIR or this header's own path, so that a test's
 * expected bytes don't depend on the working directory.
 */
#pragma once
// Reads a golden file of tests/model/golden byte for byte.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zl::test {

inline std::string golden(const std::string& name) {
  const char* source = std::getenv("ZL_SOURCE_DIR");
  // With the variable unset, /src/tests/model/golden_file.hpp climbs three levels to /src.
  const std::filesystem::path root =
      source ? source : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  std::ifstream in(root / "tests/model/golden" / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace zl::test
