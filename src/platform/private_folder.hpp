#pragma once
// The launcher's own folders (data, cache, web view, logs) hold the session
// and the player's details: they are made, and kept, readable by the owner
// only (mode 0700).

#include <filesystem>

#include "model/result.hpp"

namespace zl::platform {

// Creates the folder (and its missing parents, which get the usual mode)
// and sets the folder itself to 0700, also when it already existed. Errors:
// the system's text "<message> (os error N)".
Status make_private_folder(const std::filesystem::path& folder);

}  // namespace zl::platform
