#pragma once
// The build folder of the running test binary, found from the binary's own
// location, so a test finds the programs built beside it also when it runs
// outside CTest.

#include <filesystem>

namespace zl::test {

// The nearest folder at or above the test binary's folder that holds
// CMakeCache.txt; the binary's own folder when none does.
std::filesystem::path build_folder();

}  // namespace zl::test
