#include "install_manager/verify_game_files.hpp"

#include <string>
#include <system_error>

#include "core/curl_handles.hpp"
#include "core/path_text.hpp"
#include "install_manager/download_client.hpp"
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

VerifyReport unavailable(const std::string& id, std::string_view why) {
  return VerifyReport{id, 0, false, {}, std::string(why)};
}

std::size_t collect_body(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// The body of a plain GET, whatever the status.
Result<std::string> fetch_body(const std::string& url) {
  core::ensure_curl_global_init();
  core::CurlEasy easy(curl_easy_init());
  if (!easy) return fail("cannot fetch the file list: the HTTP client could not be built");
  std::string body;
  curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
  follow_download_redirects(easy.get());
  curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, collect_body);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
  CURLcode code = curl_easy_perform(easy.get());
  if (code == CURLE_OK) return body;
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  const std::string reason = curl_easy_strerror(code);
  // A redirect that cannot be followed never reached the list: a fetch failure.
  const bool redirect_refused =
      code == CURLE_TOO_MANY_REDIRECTS || code == CURLE_UNSUPPORTED_PROTOCOL;
  if (status != 0 && !redirect_refused) return fail("cannot read the file list: " + reason);
  return fail("cannot fetch the file list: " + reason);
}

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
  const std::string text = core::lossy_utf8(*body);
  auto list = parse_file_manifest(without_byte_order_marks(text));
  if (!list) return fail("the file list is unreadable: " + list.message());

  VerifyReport report{id, 0, false, {}, std::nullopt};
  const std::uint64_t total = list->files.size();
  for (std::uint64_t index = 0; index < total; ++index) {
    if (is_cancelled(id)) return fail(std::string(kCancelledMarker));
    const file_list::Entry& entry = list->files[index];
    auto file = listed_file_path(*game_folder, entry.path);
    if (!file || !metadata_readable(*file)) {
      report.problems.push_back({entry.path, "missing"});
    } else {
      auto digest = sha256_file(*file);
      const std::string actual = digest ? *digest : std::string();
      if (lower_ascii(entry.sha256) != actual) report.problems.push_back({entry.path, "corrupt"});
    }
    ++report.checked;
    if (index % 16 == 0 || report.checked == total) {
      emit_install_progress(
          InstallProgress{id, InstallProgress::Extracting{report.checked, total}});
    }
  }
  report.ok = report.problems.empty();
  append_games_log("verified " + id + ": " + std::to_string(report.checked) + " file(s), " +
                   std::to_string(report.problems.size()) + " problem(s)");
  return report;
}

}  // namespace zl::install
