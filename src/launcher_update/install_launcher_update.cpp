/*
 * Tells whether the recorded update can still be installed, and installs it. Each call fetches its
 * own copy of the record. An earlier "ready" answer is not relied on, because
 * start_verified_installer compares the digest again.
 */
#include "launcher_update/install_launcher_update.hpp"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/text_file.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "launcher_update/verified_update.hpp"

namespace zl::update {

namespace {

// The installer still holds the bytes that verified.
bool still_verified(const VerifiedUpdate& update) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(update.path, ec)) return false;
  auto bytes = core::read_file_bytes(update.path);
  return bytes && sha256_hex(*bytes) == update.sha256;
}

}  // namespace

bool launcher_update_ready() {
  auto recorded = recorded_update();
  // The outer result fails on a broken lock; the inner optional is empty when nothing is recorded.
  if (!recorded || !recorded->has_value()) return false;
  return still_verified(**recorded);
}

Status install_launcher_update(const std::function<void(int exit_code)>& end_application) {
  auto recorded = recorded_update();
  if (!recorded) return recorded.error();
  if (!recorded->has_value()) return fail(std::string(kNoVerifiedUpdate));
  // A failed start returns here, so the application keeps running.
  if (auto started = start_verified_installer(**recorded); !started) return started;
  end_application(0);
  return {};
}

}  // namespace zl::update
