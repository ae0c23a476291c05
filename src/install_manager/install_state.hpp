#pragma once
// The install module's process-wide lists, held in memory only: download ids
// marked paused / cancelled, game ids with an install under way (and the
// hand-over of a resumed one), in
// insertion order (which carries no meaning). Each list is created on first
// use and never destroyed; a broken lock is a fatal internal error (take
// them with lock). Callers normally go through install_controls.hpp.

#include <string>
#include <utility>
#include <vector>

#include "core/breakable_lock.hpp"
#include "model/installed_game.hpp"
#include "model/result.hpp"

namespace zl::install {

core::BreakableLock<std::vector<std::string>>& PAUSED_INSTALLS();
core::BreakableLock<std::vector<std::string>>& CANCELLED_INSTALLS();
core::BreakableLock<std::vector<std::string>>& ACTIVE_INSTALLS();
// Ids whose pause was lifted while their install still ran (it may be
// stopping for that pause), and the outcomes such installs ended with, kept
// for the install_game that waits for them.
core::BreakableLock<std::vector<std::string>>& LIFTED_PAUSES();
core::BreakableLock<std::vector<std::pair<std::string, Result<InstalledGame>>>>&
HANDED_OVER_INSTALLS();

}  // namespace zl::install
