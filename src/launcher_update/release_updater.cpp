/*
 * Implements the updater's steps of checking for a newer release, downloading it and starting it.
 * The check and the download each fetch the feed anew into a file, read it under a size cap and
 * delete it, so nothing carries over from one to the other. The download passes the URL and
 * signature of this platform's entry to download_verified_installer, and the install step works
 * from recorded_update() alone, without feed or options.
 */
#include "launcher_update/release_updater.hpp"

#include <filesystem>
#include <system_error>

#include "core/text_file.hpp"
#include "install_manager/downloader.hpp"
#include "launcher_update/installer_start.hpp"
#include "launcher_update/release_feed.hpp"
#include "launcher_update/update_installer_path.hpp"
#include "model/json_parse.hpp"
#include "platform/file_ops.hpp"

namespace zl::update {

namespace {

constexpr std::size_t kFeedLimitBytes = 4u << 20;
constexpr const char* kFeedFileName = "latest.json";

UpdateDownloadOptions download_options(const ReleaseUpdaterOptions& options) {
  UpdateDownloadOptions update = options.update;
  // Either switch is enough to force https. options.https_only can tighten the downloader's own
  // setting but never loosen it, so a test against a plain http server needs both off.
  update.download.https_only = update.download.https_only || options.https_only;
  update.download_failure_prefix = "could not reach the release download: ";
  return update;
}

// The feed's text, fetched into the updates folder and removed again.
Result<std::string> fetch_feed(const ReleaseUpdaterOptions& options) {
  if (options.feed_url.empty()) return fail("no release feed is configured");
  auto installer = update_installer_path();
  if (!installer) return installer.error();
  const std::filesystem::path feed = installer->parent_path() / kFeedFileName;
  // A token of its own: no install id's marks pause or cancel the feed.
  const install::DownloadPlan plan{std::string(kFeedDownloadId), options.feed_url, 0, false, feed};
  const install::DownloadControl control;
  const Status downloaded = install::outcome_status(
      install::run_download(plan, control, {}, download_options(options).download));
  if (!downloaded) {
    (void)platform::file_ops().remove_file(feed);
    return fail("could not reach the release feed: " + downloaded.message());
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(feed, ec);
  // The size is tested before reading, so an oversized feed is not loaded into memory. Exactly
  // 4,194,304 bytes (4 << 20) still passes; one more gives kFeedUnexpected, as does a failed size
  // query.
  Result<std::string> body = (ec || size > kFeedLimitBytes)
                                 ? Result<std::string>(fail(std::string(kFeedUnexpected)))
                                 : core::read_file_bytes(feed);
  (void)platform::file_ops().remove_file(feed);
  if (!body) return fail(std::string(kFeedUnexpected));
  return body;
}

}  // namespace

Result<json::Value> check_for_release(const ReleaseUpdaterOptions& options,
                                      std::string_view running_version) {
  auto body = fetch_feed(options);
  if (!body) return body.error();
  return offer_from_feed(*body, running_version);
}

Status download_release(const ReleaseUpdaterOptions& options) {
  // The feed is read again here, so the release downloaded is the one named now, which can differ
  // from the one an earlier check offered.
  auto body = fetch_feed(options);
  if (!body) return body.error();
  auto feed = json::parse_argument(*body);
  if (!feed || !feed->is_object()) return fail(std::string(kFeedUnexpected));
  auto release = release_for_this_platform(*feed, options.https_only);
  if (!release) return release.error();
  return download_verified_installer(release->url, 0, release->signature, {},
                                     download_options(options));
}

Status install_release() {
  auto update = recorded_update();
  if (!update) return update.error();
  // Two layers: the Result fails when the record could not be obtained, while an empty optional
  // inside a good Result means there is no recorded update.
  if (!update->has_value()) return fail(std::string(kUpdateNotVerified));
  auto started = start_verified_installer(**update);
  // Matched by message text, so both constants must stay the exact texts that
  // start_verified_installer returns. Its other errors pass through unchanged.
  if (!started && (started.message() == kUpdateGone || started.message() == kUpdateChanged))
    return fail(std::string(kUpdateNotVerified));
  return started;
}

}  // namespace zl::update
