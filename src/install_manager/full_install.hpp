#pragma once
// The full route's first half: the package is downloaded into the library
// folder, checked against its published SHA-256 and unpacked into
// ".{safe}.new" there, after a path-safety check of every entry name. Emits
// verifying once after the download and extracting after the 1st, 17th,
// 33rd, ... and the last entry written. Runs on the calling thread (a
// runtime task), which unpacks with worker threads of its own.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "install_manager/download_control.hpp"
#include "install_manager/download_options.hpp"
#include "install_manager/download_progress.hpp"
#include "install_manager/install_temporaries.hpp"
#include "model/game_manifest.hpp"
#include "model/result.hpp"

namespace zl::install {

inline constexpr std::string_view kUnsafePackageMessage = "Game package contains an unsafe path.";
inline constexpr std::string_view kCorruptPackageMessage =
    "Downloaded file failed verification. The download may be corrupt.";

// `temporaries` are the game's install temporaries in the library folder.
Status prepare_full_install(std::string_view game_id, const GameDownload& package,
                            const InstallTemporaries& temporaries, const DownloadControl& halt,
                            const DownloadProgressSink& progress,
                            const DownloadOptions& options = {});

// Unpacks the archive at `archive_path` into `folder` (emptied and created
// first) as parallel_unpack.hpp describes, with `workers` threads or by
// default unpack_worker_count's. Errors as prepare_full_install's unpacking
// step; a cancel of `halt` seen between entries removes `folder` and the
// archive.
Status unpack_full_package(std::string_view game_id, const std::filesystem::path& archive_path,
                           const std::filesystem::path& folder, const DownloadControl& halt,
                           const DownloadProgressSink& progress,
                           std::optional<std::size_t> workers = std::nullopt);

}  // namespace zl::install
