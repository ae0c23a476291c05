#include "install_manager/install_state.hpp"

namespace zl::install {

// Function-local statics give creation on first use, once, with concurrent
// first callers waiting; allocating them and never deleting them keeps them
// alive for threads that still run while the process ends.

core::BreakableLock<std::vector<std::string>>& PAUSED_INSTALLS() {
  static auto* const instance = new core::BreakableLock<std::vector<std::string>>();
  return *instance;
}

core::BreakableLock<std::vector<std::string>>& CANCELLED_INSTALLS() {
  static auto* const instance = new core::BreakableLock<std::vector<std::string>>();
  return *instance;
}

core::BreakableLock<std::vector<std::string>>& ACTIVE_INSTALLS() {
  static auto* const instance = new core::BreakableLock<std::vector<std::string>>();
  return *instance;
}

core::BreakableLock<std::vector<std::string>>& LIFTED_PAUSES() {
  static auto* const instance = new core::BreakableLock<std::vector<std::string>>();
  return *instance;
}

core::BreakableLock<std::vector<std::pair<std::string, Result<InstalledGame>>>>&
HANDED_OVER_INSTALLS() {
  static auto* const instance =
      new core::BreakableLock<std::vector<std::pair<std::string, Result<InstalledGame>>>>();
  return *instance;
}

}  // namespace zl::install
