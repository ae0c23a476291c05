#include "install_manager/verified_download.hpp"

#include <system_error>

#include "core/path_text.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/downloader.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/package_digest.hpp"
#include "install_manager/room_check.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

// The published SHA-256, trimmed and in lower case.
std::string published_digest(const VerifiedDownload& download) {
  std::string expected(core::trim_unicode_space(download.published_sha256));
  for (char& c : expected) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return expected;
}

// True when the file is there at the announced size with no resume file
// (so no download of it is half done) and its digest is the published one.
bool reusable_package(const VerifiedDownload& download) {
  if (download.size == 0) return false;
  std::error_code ec;
  if (std::filesystem::exists(download.resume_file, ec)) return false;
  auto status = platform::file_ops().status(download.file);
  if (!status || status->type != platform::FileType::regular || status->size != download.size) {
    return false;
  }
  const std::string expected = published_digest(download);
  if (expected.size() != 64) return false;
  const auto actual = sha256_file(download.file);
  return actual && *actual == expected;
}

// The bytes the download still has to write: the announced size less what
// a paused or reserved file already holds.
std::uint64_t missing_bytes(const VerifiedDownload& download) {
  auto status = platform::file_ops().status(download.file);
  const std::uint64_t held =
      status && status->type == platform::FileType::regular ? status->size : 0;
  return download.size > held ? download.size - held : 0;
}

}  // namespace

Status download_and_verify(std::string_view game_id, const VerifiedDownload& download,
                           const DownloadControl& halt, const DownloadProgressSink& progress,
                           const DownloadOptions& options) {
  // A whole package left by an install that ended before its unpacking did
  // (a kill) is used again once its digest is checked.
  if (reusable_package(download)) {
    if (progress) progress(InstallProgress{std::string(game_id), InstallProgress::Verifying{}});
    append_games_log("download: " + std::string(game_id) + " reusing the verified " +
                     core::path_text(download.file));
    return {};
  }
  // A package that cannot fit is refused before its first byte fills the disk.
  if (auto refused = room_refusal(missing_bytes(download), download.file.parent_path())) {
    return *refused;
  }
  DownloadPlan plan{std::string(game_id), download.url, download.size, true, download.file};
  plan.expected_sha256 = published_digest(download);
  const DownloadOutcome downloaded = run_download(plan, halt, progress, options);
  if (!downloaded.completed()) return outcome_status(downloaded);
  if (progress && !downloaded.verifying_reported) {
    progress(InstallProgress{std::string(game_id), InstallProgress::Verifying{}});
  }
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
  (void)platform::file_ops().remove_entry(download.file);
  (void)platform::file_ops().remove_entry(download.resume_file);
  return fail(std::string(download.mismatch_message));
}

}  // namespace zl::install
