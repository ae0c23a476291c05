/*
 * Holds process-wide state behind accessors that each return a reference to one lasting object.
 * Most values are stored together with their lock in a BreakableLock, while the plain mutexes
 * guard a piece of work instead of a value. No accessor takes the lock it returns, so the caller
 * must do that before touching the value.
 */
#include "main/process_state.hpp"

namespace zl::state {

// Function-local statics give creation on first use, once, with concurrent
// first callers waiting; allocating them and never deleting them keeps them
// alive for threads that still run while the process ends.

BreakableLock<bool>& CLOSE_TO_TRAY() {
  static auto* const instance = new BreakableLock<bool>(false);
  return *instance;
}

// Entries hold a shared_ptr, so a caller can copy the handle under the lock and keep using it
// after another thread erases the entry.
BreakableLock<std::unordered_map<std::string, RunningGame>>& RUNNING_GAMES() {
  static auto* const instance = new BreakableLock<std::unordered_map<std::string, RunningGame>>();
  return *instance;
}

// Outermost of the bridge locks. Taking it while already holding BRIDGE_SIDECAR or
// BRIDGE_STARTED_AT reverses the order of a bridge start and can deadlock with it.
std::mutex& BRIDGE_START_LOCK() {
  static auto* const instance = new std::mutex();
  return *instance;
}

BreakableLock<std::optional<std::string>>& BRIDGE_USERNAME() {
  static auto* const instance = new BreakableLock<std::optional<std::string>>();
  return *instance;
}

BreakableLock<std::optional<BridgeSidecar>>& BRIDGE_SIDECAR() {
  static auto* const instance = new BreakableLock<std::optional<BridgeSidecar>>();
  return *instance;
}

// Empty until an instant is stored, so test it before computing an elapsed time. The steady clock
// keeps such a time right when the system clock is changed.
BreakableLock<std::optional<std::chrono::steady_clock::time_point>>& BRIDGE_STARTED_AT() {
  static auto* const instance =
      new BreakableLock<std::optional<std::chrono::steady_clock::time_point>>();
  return *instance;
}

BreakableLock<std::optional<BridgeDevChild>>& BRIDGE_DEV_CHILD() {
  static auto* const instance = new BreakableLock<std::optional<BridgeDevChild>>();
  return *instance;
}

BreakableLock<std::optional<VerifiedUpdate>>& VERIFIED_UPDATE() {
  static auto* const instance = new BreakableLock<std::optional<VerifiedUpdate>>();
  return *instance;
}

BreakableLock<std::string>& CREATOR_LANGUAGE() {
  static auto* const instance = new BreakableLock<std::string>(std::string("en"));
  return *instance;
}

BreakableLock<std::optional<CreatorConnection>>& CREATOR_CONNECTION() {
  static auto* const instance = new BreakableLock<std::optional<CreatorConnection>>();
  return *instance;
}

// One mutex serves all resume files, so work on two different files also takes turns.
std::mutex& PARTS_FILE_LOCK() {
  static auto* const instance = new std::mutex();
  return *instance;
}

// A vector does not reject duplicates, here or in the next two lists, so code that adds or removes
// an id must allow for finding it twice.
BreakableLock<std::vector<std::string>>& PAUSED_INSTALLS() {
  static auto* const instance = new BreakableLock<std::vector<std::string>>();
  return *instance;
}

BreakableLock<std::vector<std::string>>& CANCELLED_INSTALLS() {
  static auto* const instance = new BreakableLock<std::vector<std::string>>();
  return *instance;
}

BreakableLock<std::vector<std::string>>& ACTIVE_INSTALLS() {
  static auto* const instance = new BreakableLock<std::vector<std::string>>();
  return *instance;
}

}  // namespace zl::state
