#pragma once
// Making an installed game's executable runnable.

#include <filesystem>
#include <string_view>

namespace zl::install {

// Makes the executable runnable by its owner (adds u+x) when it stays inside
// the folder (executable_stays_inside) and is a regular file: a package made
// on Windows carries no Unix modes. Failures are ignored; launching reports
// them.
void make_owner_executable(const std::filesystem::path& game_folder, std::string_view executable);

}  // namespace zl::install
