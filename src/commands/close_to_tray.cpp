#include "commands/close_to_tray.hpp"

namespace zl::commands {

// Created on first use and never destroyed, so threads that still run while
// the process ends find it alive.
core::BreakableLock<bool>& CLOSE_TO_TRAY() {
  static auto* const instance = new core::BreakableLock<bool>(false);
  return *instance;
}

}  // namespace zl::commands
