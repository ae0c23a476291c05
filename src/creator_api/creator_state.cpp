#include "creator_api/creator_state.hpp"

namespace zl::creator {

// Function-local statics give creation on first use, once, with concurrent
// first callers waiting; allocating them and never deleting them keeps them
// alive for threads that still run while the process ends.

core::BreakableLock<std::string>& CREATOR_LANGUAGE() {
  static auto* const instance = new core::BreakableLock<std::string>(std::string("en"));
  return *instance;
}

core::BreakableLock<std::optional<CreatorConnection>>& CREATOR_CONNECTION() {
  static auto* const instance = new core::BreakableLock<std::optional<CreatorConnection>>();
  return *instance;
}

}  // namespace zl::creator
