#pragma once
// The "download, then verify" step shared by full installs and patches: the
// file is fetched with run_download under the install's halt token,
// verifying is reported once, the
// published hash must be usable (require_integrity_hash with the kind) and
// equal the file's SHA-256 (as taken while downloading, else read from the
// file). On a mismatch the file and the resume file are removed and the step
// ends with the kind's mismatch sentence; every other failure leaves the file
// where it is. Runs on the calling task.

#include <filesystem>
#include <string>
#include <string_view>

#include "install_manager/download_control.hpp"
#include "install_manager/download_options.hpp"
#include "install_manager/download_progress.hpp"
#include "model/result.hpp"

namespace zl::install {

struct VerifiedDownload {
  std::string_view kind;  // "download" or "patch", as the hash rule logs it
  std::string url;
  std::uint64_t size = 0;  // the announced size
  std::string_view published_sha256;
  std::filesystem::path file;         // where the download goes
  std::filesystem::path resume_file;  // removed with the file on a mismatch
  std::string_view mismatch_message;
  bool log_mismatch = false;  // "download: {id} hash {actual} != published {expected}; discarding"
};

Status download_and_verify(std::string_view game_id, const VerifiedDownload& download,
                           const DownloadControl& halt, const DownloadProgressSink& progress,
                           const DownloadOptions& options);

}  // namespace zl::install
