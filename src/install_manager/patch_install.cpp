/*
 * Fetches a patch archive, has it verified and writes its entries over an installed game's files
 * in archive order. Control runs strictly forward: download and verification, a trial open, the
 * zip open, the check for a running game, then one loop over the entries. Whether a wrapper folder
 * is dropped is settled once before that loop and applied to each path in it. The opened archive
 * serves all later steps and is closed before the patch file is removed. Entries written before a
 * failure or a cancel stay written.
 */
#include "install_manager/patch_install.hpp"

#include <system_error>

#include "install_manager/archive_entry.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_log.hpp"
#include "install_manager/install_swap.hpp"
#include "install_manager/running_game_guard.hpp"
#include "install_manager/verified_download.hpp"
#include "install_manager/zip_handles.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

// An empty sink is allowed; the report is then dropped.
void report(const DownloadProgressSink& progress, InstallProgress value) {
  if (progress) progress(value);
}

// The result is dropped on purpose: a patch file that cannot be removed does not change the
// outcome of the patch.
void remove_quietly(const fs::path& path) { (void)platform::file_ops().remove_entry(path); }

std::optional<std::string> strip_folder(std::string_view game_id, const fs::path& game_folder,
                                        const std::optional<std::string>& top) {
  if (!top) return std::nullopt;
  std::error_code error;
  // A lookup that fails also answers false, so the folder then counts as absent and is stripped.
  // With the top "wrap" and no such entry in the game folder, "wrap/bin/a.dll" lands at
  // "bin/a.dll"; with the top "bin" already there, "bin/a.dll" keeps its path.
  if (!fs::exists(game_folder / *top, error)) {
    append_games_log("patch for " + std::string(game_id) + " is wrapped in " + *top +
                     "; stripping it");
    return top;
  }
  append_games_log("patch for " + std::string(game_id) + ": " + *top +
                   " is the game's own folder, keeping it");
  return std::nullopt;
}

// Drops the first component only when it equals the folder to strip. The entry of the wrapper
// folder itself comes out as an empty path, which apply_patch skips.
fs::path without_folder(const fs::path& relative, const std::optional<std::string>& strip) {
  if (!strip) return relative;
  auto part = relative.begin();
  if (part == relative.end() || part->string() != *strip) return relative;
  fs::path rest;
  for (++part; part != relative.end(); ++part) rest /= *part;
  return rest;
}

}  // namespace

std::optional<std::string> single_top_folder(zip_t* archive) {
  const std::uint64_t count = zip_entry_count(archive);
  if (count == 0) return std::nullopt;
  std::optional<std::string> top;
  for (std::uint64_t index = 0; index < count; ++index) {
    // The opened entry is discarded at once; this only tests that it can be opened. One that
    // cannot gives no common folder, so nothing is stripped.
    if (!open_zip_entry(archive, index)) return std::nullopt;
    const std::string name = zip_entry_name(archive, index);
    auto relative = safe_entry_path(name);
    if (!relative || relative->empty() || *relative == ".") return std::nullopt;
    auto first = relative->begin()->string();
    // A lone component is a file at the top unless its name marks a directory: "wrap/" passes,
    // "readme.txt" ends the search.
    if (std::next(relative->begin()) == relative->end() && !is_directory_entry(name))
      return std::nullopt;
    if (top && *top != first) return std::nullopt;
    top = first;
  }
  return top;
}

Status apply_patch(std::string_view game_id, const GamePatch& patch, const fs::path& game_folder,
                   const InstallTemporaries& temporaries, const DownloadControl& halt,
                   const DownloadProgressSink& progress, const DownloadOptions& options) {
  const VerifiedDownload download{"patch",
                                  patch.url,
                                  patch.size,
                                  patch.sha256,
                                  temporaries.patch,
                                  temporaries.parts,
                                  "Patch failed verification.",
                                  false};
  if (auto verified = download_and_verify(game_id, download, halt, progress, options); !verified) {
    return verified;
  }
  // Opening the file by itself first lets a read failure carry its system code, apart from the
  // message for a file that is no zip archive.
  if (auto readable = platform::file_ops().open_read(temporaries.patch); !readable) {
    return fail("cannot read patch: " + readable.error().message, readable.error().os_code);
  }
  auto archive = open_zip_archive(temporaries.patch);
  if (!archive) return fail("not a valid patch: " + archive.error().message);

  // A launch may have started the files the patch writes while it downloaded.
  if (auto running = refuse_running_game(game_id, game_folder, "updating"); !running) {
    return running;
  }
  // Decided before the first write, because the answer depends on what the game folder holds at
  // that moment.
  const auto strip = strip_folder(game_id, game_folder, single_top_folder(archive->get()));
  const std::uint64_t total = zip_entry_count(archive->get());
  // The loop looks names up by archive index, so this list must hold one name for each entry, in
  // the same order.
  const std::vector<std::string> names = stored_entry_names(temporaries.patch, archive->get());
  for (std::uint64_t index = 0; index < total; ++index) {
    if (halt.cancelled()) {
      // Closed before the removal, since Windows normally refuses to delete a file that is still
      // open.
      archive->reset();
      remove_quietly(temporaries.patch);
      return cancelled_error();
    }
    auto entry = open_zip_entry(archive->get(), index);
    if (!entry) return fail("bad patch entry: " + entry.error().message);
    const std::string& name = names[index];
    auto relative = safe_entry_path(name);
    if (!relative) return fail("Patch contains an unsafe path.");
    const fs::path target = without_folder(*relative, strip);
    // Only the last component is compared, so the settings file is skipped in subfolders too. A
    // skipped entry sends no progress but keeps its number: with the third of ten skipped, the
    // reports run 1, 2, 4.
    if (target.empty() || target == "." || target.filename() == kLiveSettingsFileName) continue;
    if (auto written =
            write_archive_entry(entry->get(), is_directory_entry(name), game_folder / target,
                                "patch failed: ", zip_entry_unix_mode(archive->get(), index));
        !written) {
      return written;
    }
    report(progress,
           InstallProgress{std::string(game_id), InstallProgress::Extracting{index + 1, total}});
  }
  archive->reset();
  remove_quietly(temporaries.patch);
  append_games_log("applied patch for " + std::string(game_id) + ": " + std::to_string(total) +
                   " file(s)");
  return {};
}

}  // namespace zl::install
