/*
 * Compares an installed game with the file list published for its version. The list is fetched
 * into memory, cleaned of byte order marks and parsed; then each entry is resolved inside the game
 * folder and hashed in turn. A game that cannot be checked yields a report with a reason, while a
 * failed fetch, an unreadable list or a cancel ends in an error. Missing and corrupt files do not
 * stop the run but are gathered in the report.
 */
#include "install_manager/verify_game_files.hpp"

#include <chrono>
#include <string>
#include <system_error>

#include "core/curl_handles.hpp"
#include "core/path_text.hpp"
#include "install_manager/download_client.hpp"
#include "install_manager/download_control.hpp"
#include "install_manager/download_transfer.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/install_progress.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/package_digest.hpp"
#include "install_manager/path_inside.hpp"
#include "model/file_manifest.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotInstalled = "That game is not installed.";
constexpr std::string_view kNoFileList =
    "This version was published without a file list, so it cannot be verified.";

// A report with nothing checked, not ok, and the reason filled in; callers receive it as a
// successful result, not as an error.
VerifyReport unavailable(const std::string& id, std::string_view why) {
  return VerifyReport{id, 0, false, {}, std::string(why)};
}

// A transfer that moves less than 1 byte per second this long fails.
constexpr std::chrono::seconds kListStallWindow{60};

// The body of a plain GET, whatever the status, through the downloader's
// client (its redirect, protocol and proxy rules).
Result<std::string> fetch_body(const std::string& url) {
  const auto client = DownloadClient::create(kListStallWindow);
  core::CurlEasy easy = client->new_handle();
  if (!easy) return fail("cannot fetch the file list: the HTTP client could not be built");
  // Limits connecting to 30 seconds; a stall after that is left to the client's window.
  curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, 30L);
  std::string body;
  TransferHooks hooks;
  // Collects the body in memory and answers success for every chunk, so this hook does not stop
  // the transfer.
  hooks.on_chunk = [&body](std::string_view chunk) {
    body.append(chunk);
    return Status{};
  };
  const TransferOutcome outcome = run_transfer(easy.get(), url, std::nullopt, hooks);
  switch (outcome.kind) {
    case TransferOutcome::Kind::completed:
    case TransferOutcome::Kind::headers_only:
      return body;
    case TransferOutcome::Kind::broken_body:
      return fail("cannot read the file list: " + outcome.code_text);
    case TransferOutcome::Kind::no_response:  // a redirect that cannot be followed too
    case TransferOutcome::Kind::stopped_by_hook:
      break;
  }
  return fail("cannot fetch the file list: " + outcome.code_text);
}

// Drops repeated marks too, not just the first. The result points into the caller's text, which
// must outlive it.
std::string_view without_byte_order_marks(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  while (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

std::string lower_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool metadata_readable(const fs::path& path) { return platform::file_ops().status(path).ok(); }

}  // namespace

std::optional<fs::path> listed_file_path(const fs::path& game_folder, std::string_view listed) {
  auto relative = path_inside_folder(listed, ParentSteps::refused);
  if (!relative) return std::nullopt;
  // Joining an empty path would add a trailing separator, so the folder is returned as it is.
  if (relative->empty()) return game_folder;
  return game_folder / *relative;
}

Result<VerifyReport> verify_game_files(const GameManifest& manifest) {
  const std::string& id = manifest.id;
  auto game_folder = game_dir(id);
  if (!game_folder) return game_folder.error();
  if (!record_of_game(*game_folder, id)) return unavailable(id, kNotInstalled);
  if (!manifest.files) return unavailable(id, kNoFileList);

  auto body = fetch_body(manifest.files->url);
  if (!body) return body.error();
  // Kept in a named variable because the parser is given a view into it.
  const std::string text = core::lossy_utf8(*body);
  auto list = parse_file_manifest(without_byte_order_marks(text));
  if (!list) return fail("the file list is unreadable: " + list.message());

  VerifyReport report{id, 0, false, {}, std::nullopt};
  const std::uint64_t total = list->files.size();
  const DownloadControl halt = DownloadControl::following_marks(id);
  for (std::uint64_t index = 0; index < total; ++index) {
    // Checked between entries only, so a file being hashed is finished before a cancel takes
    // effect.
    if (halt.cancelled()) return cancelled_error();
    const file_list::Entry& entry = list->files[index];
    auto file = listed_file_path(*game_folder, entry.path);
    // A listed path that is refused, such as one with a ".." component, is reported as missing and
    // never opened.
    if (!file || !metadata_readable(*file)) {
      report.problems.push_back({entry.path, "missing"});
    } else {
      auto digest = sha256_file(*file);
      // A file that exists but cannot be hashed gets an empty digest, so it is reported as corrupt
      // against a full listed digest and the run goes on.
      const std::string actual = digest ? *digest : std::string();
      // Only the listed digest is put in lower case; the comparison relies on sha256_file
      // answering in lower case.
      if (lower_ascii(entry.sha256) != actual) report.problems.push_back({entry.path, "corrupt"});
    }
    ++report.checked;
    // With 20 entries this fires at indexes 0, 16 and 19, reporting 1, 17 and 20 files checked. An
    // empty list reports no progress.
    if (index % 16 == 0 || report.checked == total) {
      emit_install_progress(
          InstallProgress{id, InstallProgress::Extracting{report.checked, total}});
    }
  }
  // An empty list has no problems and therefore counts as ok.
  report.ok = report.problems.empty();
  append_games_log("verified " + id + ": " + std::to_string(report.checked) + " file(s), " +
                   std::to_string(report.problems.size()) + " problem(s)");
  return report;
}

}  // namespace zl::install
