#include "launcher_update/download_launcher_update.hpp"

#include <atomic>
#include <filesystem>
#include <system_error>
#include <variant>

#include "core/events.hpp"
#include "core/text_file.hpp"
#include "install_manager/download_package.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "launcher_update/update_installer_path.hpp"
#include "launcher_update/update_signature.hpp"
#include "launcher_update/verified_update.hpp"
#include "model/progress_payloads.hpp"

namespace zl::update {

namespace {

constexpr std::string_view kLockPoisoned = "update lock poisoned";

// One download at a time: two would share the installer file, its resume
// file and the download id.
class SingleDownload {
 public:
  SingleDownload() : owned_(!running().exchange(true)) {}
  ~SingleDownload() {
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

// Re-sends the downloader's downloading reports without the download id.
void emit_update_progress(const InstallProgress& report) {
  const auto* downloading = std::get_if<InstallProgress::Downloading>(&report.phase);
  if (downloading == nullptr) return;
  core::emit_event(
      kUpdateProgressEvent,
      update_progress_json({downloading->received, downloading->total, downloading->bytesPerSec}));
}

}  // namespace

Status download_launcher_update(const std::string& url, std::uint64_t size,
                                const std::string& signature,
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

  auto downloaded = install::download_package(kUpdateDownloadId, url, *installer, size,
                                              emit_update_progress, options.download);
  if (!downloaded) return downloaded.error();

  auto bytes = core::read_file_bytes(*installer);
  if (!bytes) return fail("cannot read the download: " + bytes.message(), bytes.error().os_code);

  auto key = options.public_key();
  if (!key) return key.error();
  auto check = check_update_signature(*bytes, signature, *key);
  if (check.outcome == SignatureCheck::Outcome::refused) {
    std::error_code ignored;
    std::filesystem::remove(*installer, ignored);
  }
  if (check.outcome != SignatureCheck::Outcome::verified) return fail(std::move(check.sentence));

  auto guard = VERIFIED_UPDATE().lock_unless_broken();
  if (!guard) return fail(std::string(kLockPoisoned));
  **guard = VerifiedUpdate{*installer, sha256_hex(*bytes)};
  return {};
}

}  // namespace zl::update
