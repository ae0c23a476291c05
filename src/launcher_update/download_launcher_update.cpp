/*
 * Runs the verified download with a callback that turns its progress reports into page events, and
 * hands the download's status back unchanged.
 */
#include "launcher_update/download_launcher_update.hpp"

#include <variant>

#include "core/events.hpp"
#include "model/progress_payloads.hpp"

namespace zl::update {

namespace {

// Re-sends the downloader's downloading reports without the download id.
void emit_update_progress(const InstallProgress& report) {
  // get_if answers null when the phase holds another alternative, so those reports send no event.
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
  return download_verified_installer(url, size, signature, emit_update_progress, options);
}

}  // namespace zl::update
