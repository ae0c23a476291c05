#pragma once
// Command clear_install_cache: deletes the entries at the top of the current
// library folder whose names end in ".part" or ".tmp" (case-sensitive), and
// the leftovers of every game that is not installing now: its ".{safe}.new";
// its ".{safe}.old" through the swap repair (removed when the game folder is
// whole, else put back); a ".download" or ".patch" without the resume file
// ".parts" (an install that ended, never to be resumed), and a ".parts"
// without either. A paused or interrupted download keeps its package and
// resume file.

#include <cstdint>

#include "model/result.hpp"

namespace zl::install {

// The bytes freed by the removals that succeeded.
Result<std::uint64_t> clear_install_cache();

}  // namespace zl::install
