#pragma once
// The install module's process-wide lists, held in memory only: download ids
// marked paused / cancelled, and game ids with an install under way, in
// insertion order (which carries no meaning). Each list is created on first
// use and never destroyed; a broken lock is a fatal internal error (take
// them with lock). Callers normally go through install_controls.hpp.

#include <string>
#include <vector>

#include "core/breakable_lock.hpp"

namespace zl::install {

core::BreakableLock<std::vector<std::string>>& PAUSED_INSTALLS();
core::BreakableLock<std::vector<std::string>>& CANCELLED_INSTALLS();
core::BreakableLock<std::vector<std::string>>& ACTIVE_INSTALLS();

}  // namespace zl::install
