#pragma once
// The process-wide statics: state that outlives one command, held in memory
// only. Each accessor creates its static on first use (exactly once, also
// when several threads arrive together) and it is never destroyed. Callers
// take the static's own lock, read or change the value and release it; a
// value needed after the release is copied out, never referenced.
//
// Lock rules: one lock at a time, except that the bridge start holds
// BRIDGE_START_LOCK and inside it BRIDGE_SIDECAR and, while holding that,
// BRIDGE_STARTED_AT. No lock is held while an event is emitted.
//
// Broken locks: VERIFIED_UPDATE, CREATOR_CONNECTION and CREATOR_LANGUAGE have
// defined answers (take them with lock_unless_broken); for every other static
// a broken lock is a fatal internal error (take them with lock).
//
// The shared HTTP client of the creator backend client lives beside that
// client in src/creator_api, not here.

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "main/breakable_lock.hpp"

namespace zl::platform {
class ChildProcess;  // the platform layer's handle of a started child process
}  // namespace zl::platform

namespace zl::state {

// A game started by launch_game, with the handles of its child process.
struct RunningGame {
  std::shared_ptr<platform::ChildProcess> process;
};

// The event bridge started as a sidecar process.
struct BridgeSidecar {
  std::shared_ptr<platform::ChildProcess> process;
};

// The event bridge started from a development workspace.
struct BridgeDevChild {
  std::shared_ptr<platform::ChildProcess> process;
};

// A downloaded launcher installer whose signature verified, with the SHA-256
// (64 lower-case hex digits) of the bytes that verified.
struct VerifiedUpdate {
  std::filesystem::path path;
  std::string sha256;
};

// The creator's held connection to the backend.
struct CreatorConnection {
  std::string phone;
  std::string session_token;
  std::optional<std::string> application_key;
  std::optional<std::string> key_error;
  bool not_agency = false;
};

// Close requests hide the window instead of closing it. Initially false.
BreakableLock<bool>& CLOSE_TO_TRAY();

// Game id (compared byte for byte) to its running child. Iteration order is
// unspecified.
BreakableLock<std::unordered_map<std::string, RunningGame>>& RUNNING_GAMES();

// Held for the whole of a bridge start, so one start runs at a time.
std::mutex& BRIDGE_START_LOCK();
// The TikTok user name the bridge was last started with.
BreakableLock<std::optional<std::string>>& BRIDGE_USERNAME();
BreakableLock<std::optional<BridgeSidecar>>& BRIDGE_SIDECAR();
// Monotonic instant of the last sidecar start.
BreakableLock<std::optional<std::chrono::steady_clock::time_point>>& BRIDGE_STARTED_AT();
BreakableLock<std::optional<BridgeDevChild>>& BRIDGE_DEV_CHILD();

// The "update lock": the downloaded launcher installer whose signature was
// verified.
BreakableLock<std::optional<VerifiedUpdate>>& VERIFIED_UPDATE();

// The language code sent to the creator backend. Initially "en".
BreakableLock<std::string>& CREATOR_LANGUAGE();
// The "connection lock": the creator's held connection.
BreakableLock<std::optional<CreatorConnection>>& CREATOR_CONNECTION();

// Held while one download resume file is read, changed and rewritten.
std::mutex& PARTS_FILE_LOCK();

// Download ids marked paused / cancelled, and game ids with an install under
// way; insertion order, which carries no meaning.
BreakableLock<std::vector<std::string>>& PAUSED_INSTALLS();
BreakableLock<std::vector<std::string>>& CANCELLED_INSTALLS();
BreakableLock<std::vector<std::string>>& ACTIVE_INSTALLS();

}  // namespace zl::state
