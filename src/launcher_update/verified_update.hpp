#pragma once
// The "update lock": the launcher update module's process-wide record of the
// downloaded installer whose signature verified. Held in memory only,
// created on first use (exactly once) and never destroyed. It has a defined
// answer to a broken lock: take it with lock_unless_broken.

#include <filesystem>
#include <optional>
#include <string>

#include "core/breakable_lock.hpp"

namespace zl::update {

// A downloaded launcher installer whose signature verified, with the SHA-256
// (64 lower-case hex digits) of the bytes that verified.
struct VerifiedUpdate {
  std::filesystem::path path;
  std::string sha256;
};

core::BreakableLock<std::optional<VerifiedUpdate>>& VERIFIED_UPDATE();

}  // namespace zl::update
