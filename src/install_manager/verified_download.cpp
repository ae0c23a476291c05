#include "install_manager/verified_download.hpp"

#include <system_error>

#include "install_manager/downloader.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/package_digest.hpp"

namespace zl::install {

Status download_and_verify(std::string_view game_id, const VerifiedDownload& download,
                           const DownloadProgressSink& progress, const DownloadOptions& options) {
  const DownloadPlan plan{std::string(game_id), download.url, download.size, true, download.file};
  const DownloadControl control = DownloadControl::following_marks(game_id);
  const DownloadOutcome downloaded = run_download(plan, control, progress, options);
  if (!downloaded.completed()) return outcome_status(downloaded);
  if (progress) progress(InstallProgress{std::string(game_id), InstallProgress::Verifying{}});
  auto expected = require_integrity_hash(game_id, download.kind, download.published_sha256);
  if (!expected) return expected.error();
  // The digest taken while downloading, else a full read of the file.
  auto actual =
      downloaded.sha256 ? Result<std::string>(*downloaded.sha256) : sha256_file(download.file);
  if (!actual) return actual.error();
  if (*actual == *expected) return {};
  if (download.log_mismatch) {
    append_games_log("download: " + std::string(game_id) + " hash " + *actual + " != published " +
                     *expected + "; discarding");
  }
  std::error_code ignored;
  std::filesystem::remove_all(download.file, ignored);
  std::filesystem::remove_all(download.resume_file, ignored);
  return fail(std::string(download.mismatch_message));
}

}  // namespace zl::install
