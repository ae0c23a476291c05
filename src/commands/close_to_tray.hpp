#pragma once
// CLOSE_TO_TRAY: whether close requests hide the window instead of closing
// it. Set by set_close_to_tray, read by the window's close handler. Held in
// memory only, initially false, created on first use behind its own lock; a
// broken lock is a fatal internal error (take it with lock).

#include "core/breakable_lock.hpp"

namespace zl::commands {

core::BreakableLock<bool>& CLOSE_TO_TRAY();

}  // namespace zl::commands
