#pragma once
// The shell's updater as the page drives it ("plugin:updater|check",
// "download", "install"), on the launcher update's own parts: the release
// feed and the installer come through the one downloader to files, only over
// https; the installer goes through the verified download
// (verified_download.hpp, the same state and signature check, no progress
// events) and starts only as a checked private copy (installer_start.hpp).
// Installing does not end the application.
//
// check and download block on the network; run them as tasks of the runtime.

#include <string>
#include <string_view>

#include "launcher_update/verified_download.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::update {

inline constexpr std::string_view kFeedDownloadId = "launcher-feed";

struct ReleaseUpdaterOptions {
  // The release feed (the configuration's first updater endpoint); empty
  // when none is configured.
  std::string feed_url;
  // The feed, the installer and their redirects only over https (tests of
  // the local servers turn it off).
  bool https_only = true;
  UpdateDownloadOptions update;
};

// The offered release {version, currentVersion, notes, date} when the feed
// names a version newer than `running_version`, else null. Errors: "no
// release feed is configured", "could not reach the release feed: {the
// downloader's text}", kFeedUnexpected (also for a feed above 4 MiB).
Result<json::Value> check_for_release(const ReleaseUpdaterOptions& options,
                                      std::string_view running_version);

// Reads the feed, then downloads and verifies this platform's installer.
// Errors: those of check_for_release, of release_for_this_platform, and of
// download_verified_installer, with "could not reach the release download: "
// before the downloader's own texts.
Status download_release(const ReleaseUpdaterOptions& options);

// Starts the verified installer with "/S". Errors: "update lock poisoned",
// kUpdateNotVerified (nothing verified, or the file is gone or changed),
// "could not start the installer: {}".
Status install_release();

}  // namespace zl::update
