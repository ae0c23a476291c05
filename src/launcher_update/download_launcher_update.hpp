#pragma once
// download_launcher_update: the verified download (verified_download.hpp)
// whose downloading reports go to the page as "zolvex://update-progress"
// ({"received","total","bytesPerSec"}).
//
// Blocks until the download ends; run it as a task of the runtime.

#include <cstdint>
#include <string>
#include <string_view>

#include "launcher_update/verified_download.hpp"
#include "model/result.hpp"

namespace zl::update {

inline constexpr std::string_view kUpdateProgressEvent = "zolvex://update-progress";

// The errors of download_verified_installer.
Status download_launcher_update(const std::string& url, std::uint64_t size,
                                const std::string& signature,
                                const UpdateDownloadOptions& options = {});

}  // namespace zl::update
