/*
 * Downloads the launcher installer, verifies its signature and records it in VERIFIED_UPDATE. A
 * process-wide flag admits one call at a time, and the old record is cleared before anything that
 * can fail, so each later error return leaves the record empty. The lock is taken briefly at the
 * start and again at the end, not during the download, so readers of the record are not blocked
 * meanwhile.
 */
#include "launcher_update/verified_download.hpp"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "core/text_file.hpp"
#include "install_manager/downloader.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "launcher_update/update_installer_path.hpp"
#include "launcher_update/update_signature.hpp"
#include "launcher_update/verified_update.hpp"
#include "platform/file_ops.hpp"

namespace zl::update {

namespace {

constexpr std::string_view kLockPoisoned = "update lock poisoned";

// One download at a time: two would share the installer file, its resume
// file and the download id.
class SingleDownload {
 public:
  // exchange returns the previous value, so of several callers arriving together exactly one sees
  // false and becomes the owner.
  SingleDownload() : owned_(!running().exchange(true)) {}
  ~SingleDownload() {
    // Only the owner clears the flag; otherwise a refused second call would open the way for a
    // third while the first still runs.
    if (owned_) running().store(false);
  }
  SingleDownload(const SingleDownload&) = delete;
  SingleDownload& operator=(const SingleDownload&) = delete;
  bool owned() const { return owned_; }

 private:
  static std::atomic<bool>& running() {
    static std::atomic<bool> flag{false};
    return flag;
  }
  bool owned_;
};

}  // namespace

Status download_verified_installer(const std::string& url, std::uint64_t size,
                                   const std::string& signature,
                                   const install::DownloadProgressSink& progress,
                                   const UpdateDownloadOptions& options) {
  SingleDownload single;
  if (!single.owned()) return fail(std::string(kUpdateAlreadyRunning));

  {
    auto guard = VERIFIED_UPDATE().lock_unless_broken();
    if (!guard) return fail(std::string(kLockPoisoned));
    (*guard)->reset();
  }

  auto installer = update_installer_path();
  if (!installer) return installer.error();

  const install::DownloadPlan plan{std::string(kUpdateDownloadId), url, size, false, *installer};
  const auto control = install::DownloadControl::following_marks(kUpdateDownloadId);
  const Status downloaded =
      install::outcome_status(install::run_download(plan, control, progress, options.download));
  if (!downloaded) {
    // Rebuilt by hand so that only the text gains the prefix, while the system code and the halt
    // value reach the caller unchanged.
    return Error{options.download_failure_prefix + downloaded.message(), downloaded.error().os_code,
                 downloaded.error().halt};
  }

  // The file is read once, and these same bytes are both verified and hashed. The recorded digest
  // therefore describes what was verified, even if the file on disk changes afterwards.
  auto bytes = core::read_file_bytes(*installer);
  if (!bytes) return fail("cannot read the download: " + bytes.message(), bytes.error().os_code);

  auto key = options.public_key();
  if (!key) return key.error();
  auto check = check_update_signature(*bytes, signature, *key);
  if (check.outcome == SignatureCheck::Outcome::refused) {
    (void)platform::file_ops().remove_file(*installer);
  }
  if (check.outcome != SignatureCheck::Outcome::verified) return fail(std::move(check.sentence));

  // The lock may have broken during the download. The call then fails with nothing recorded,
  // although the signature was good.
  auto guard = VERIFIED_UPDATE().lock_unless_broken();
  if (!guard) return fail(std::string(kLockPoisoned));
  **guard = VerifiedUpdate{*installer, sha256_hex(*bytes)};
  return {};
}

}  // namespace zl::update
