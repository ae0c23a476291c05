#include "launcher_update/verified_update.hpp"

namespace zl::update {

// A function-local static gives creation on first use, once, with concurrent
// first callers waiting; allocating it and never deleting it keeps it alive
// for threads that still run while the process ends.
core::BreakableLock<std::optional<VerifiedUpdate>>& VERIFIED_UPDATE() {
  static auto* const instance = new core::BreakableLock<std::optional<VerifiedUpdate>>();
  return *instance;
}

}  // namespace zl::update
