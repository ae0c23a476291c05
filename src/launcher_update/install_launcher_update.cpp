#include "launcher_update/install_launcher_update.hpp"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/text_file.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "launcher_update/verified_update.hpp"
#include "platform/process.hpp"

namespace zl::update {

namespace {

// A copy of the record; nothing when there is none; an error when the lock is broken.
Result<std::optional<VerifiedUpdate>> recorded_update() {
  auto guard = VERIFIED_UPDATE().lock_unless_broken();
  if (!guard) return fail("update lock poisoned");
  return **guard;
}

// The installer still holds the bytes that verified.
Status still_verified(const VerifiedUpdate& update) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(update.path, ec)) return fail(std::string(kUpdateGone));
  auto bytes = core::read_file_bytes(update.path);
  if (!bytes) return fail(std::string(kUpdateGone));
  if (sha256_hex(*bytes) != update.sha256) return fail(std::string(kUpdateChanged));
  return {};
}

}  // namespace

bool launcher_update_ready() {
  auto recorded = recorded_update();
  if (!recorded || !recorded->has_value()) return false;
  return still_verified(**recorded).ok();
}

Status install_launcher_update(const std::function<void(int exit_code)>& end_application) {
  auto recorded = recorded_update();
  if (!recorded) return recorded.error();
  if (!recorded->has_value()) return fail(std::string(kNoVerifiedUpdate));
  const VerifiedUpdate update = **recorded;
  if (auto verified = still_verified(update); !verified) return verified;

  // A download is stored without execute permission; only the verified file gets it.
  std::error_code ec;
  std::filesystem::permissions(update.path, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add, ec);
  if (ec) return fail("could not start the installer: " + core::system_error_text(ec), ec.value());

  platform::SpawnOptions options;
  options.program = update.path;
  options.args = {"/S"};
  auto child = platform::spawn_process(options);
  if (!child)
    return fail("could not start the installer: " + child.message(), child.error().os_code);
  child->release();

  end_application(0);
  return {};
}

}  // namespace zl::update
