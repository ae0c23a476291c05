#pragma once
// Where the running launcher's own executable lies (GetModuleFileNameW).

#include <filesystem>

#include "model/result.hpp"

namespace zl::platform {

// The full path of this process's executable; the error is the bare system
// error text "<message> (os error N)".
Result<std::filesystem::path> own_executable_path();

// The folder holding this process's executable (shipped helper programs lie
// beside it).
Result<std::filesystem::path> own_executable_folder();

}  // namespace zl::platform
