#pragma once
// The one "download, check, record" step of the launcher update, shared by
// download_launcher_update and the shell's updater: it empties
// VERIFIED_UPDATE, fetches the installer into the cache folder
// (update_installer_path.hpp) with the one downloader under the download id
// "launcher", checks its minisign signature against the configured key and
// only then records it with the SHA-256 of the bytes that verified. A failed
// call leaves VERIFIED_UPDATE empty, so any new download withdraws what was
// verified before. The pause and cancel marks of the id "launcher" apply.
//
// Blocks until the download ends; run it as a task of the runtime.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "install_manager/download_options.hpp"
#include "install_manager/download_progress.hpp"
#include "launcher_update/updater_pubkey.hpp"
#include "model/result.hpp"

namespace zl::update {

inline constexpr std::string_view kUpdateDownloadId = "launcher";
inline constexpr std::string_view kUpdateAlreadyRunning =
    "a launcher update is already being downloaded";

struct UpdateDownloadOptions {
  // The Base64 of the trusted minisign public-key file; read after the
  // download, once per call.
  std::function<Result<std::string>()> public_key = updater_pubkey;
  install::DownloadOptions download;
  // Put before the downloader's own failure texts (the shell's updater says
  // "could not reach the release download: "); empty: passed unchanged.
  std::string download_failure_prefix;
};

// Errors (whole texts): kUpdateAlreadyRunning while another call runs
// (nothing is changed); "update lock poisoned"; the texts of
// update_installer_path; the downloader's texts after
// download_failure_prefix ("Cancelled.",
// "__zolvex_paused__", "download failed: HTTP 404 Not Found", ...); "cannot
// read the download: {}"; the key's error; the texts of
// check_update_signature (update_signature.hpp). Only a signature that does
// not verify deletes the downloaded file. `progress` may be empty.
Status download_verified_installer(const std::string& url, std::uint64_t size,
                                   const std::string& signature,
                                   const install::DownloadProgressSink& progress,
                                   const UpdateDownloadOptions& options);

}  // namespace zl::update
