#pragma once
// Command clear_install_cache: deletes the entries at the top of the current
// library folder whose names end in ".part" or ".tmp" (case-sensitive); the
// install temporaries (.download, .patch, .new, .old, .parts) stay.

#include <cstdint>

#include "model/result.hpp"

namespace zl::install {

// The bytes freed by the removals that succeeded.
Result<std::uint64_t> clear_install_cache();

}  // namespace zl::install
