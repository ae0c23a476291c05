#pragma once
// Whether a program file of a game is in use. On Linux a file counts as in
// use when opening it for writing fails with a sharing code (a running
// program: ETXTBSY) or when another process has it open or is executing it
// (FileOps::open_in_other_process).

#include <filesystem>
#include <optional>
#include <string>

#include "model/result.hpp"

namespace zl::install {

bool file_in_use(const std::filesystem::path& file);

// The file name of the first entry at the top of `folder` whose extension is
// "exe" or "dll" (ASCII case ignored) and that is in use, else of any file
// in the folder that another process runs or has mapped
// (platform/folder_in_use.hpp); nothing when there is none.
std::optional<std::string> find_locked_binary(const std::filesystem::path& folder);

// Renames `from` to `to`: up to 6 attempts, 500 ms apart, while the failure
// is a sharing or lock violation (32 or 33); any other failure answers at once.
Status rename_with_retry(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zl::install
