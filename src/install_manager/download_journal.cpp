/*
 * Writes a download's log lines and reads, replaces and removes its resume file, which is found
 * from the download's own path. Failures to write or remove that file are dropped here, so callers
 * go on without hearing of them.
 */
#include "install_manager/download_journal.hpp"

#include <system_error>

#include "core/log_writer.hpp"
#include "install_manager/resume_file.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {

void journal_line(std::string_view message) { core::append_log("games.log", message); }

std::vector<std::uint64_t> load_segment_positions(const std::filesystem::path& download,
                                                  std::uint64_t total, std::uint64_t count) {
  return load_part_state(download, total, static_cast<std::size_t>(count)).done;
}

bool resume_file_exists(const std::filesystem::path& download) {
  std::error_code error;
  const auto status = std::filesystem::status(part_state_path(download), error);
  // An error while reading the status counts as no resume file, which makes prepare_segments start
  // clean.
  return !error && std::filesystem::exists(status);
}

bool resume_file_for_other_package(const std::filesystem::path& download, std::string_view sha256) {
  if (sha256.empty()) return false;
  const std::string stored = load_part_digest(download);
  // Only two known, unequal digests answer true; a stored state without one is accepted.
  return !stored.empty() && stored != sha256;
}

void write_fresh_positions(const std::filesystem::path& download, std::uint64_t total,
                           std::uint64_t count, std::string_view sha256) {
  (void)write_part_state(
      download, PartState{total, std::vector<std::uint64_t>(static_cast<std::size_t>(count), 0),
                          std::string(sha256)});
}

void record_segment_positions(const std::filesystem::path& download,
                              const std::function<std::vector<std::uint64_t>()>& positions) {
  // The callable is handed on uncalled, so the positions are not read before
  // save_segment_positions asks for them.
  save_segment_positions(download, positions);
}

void remove_resume_file(const std::filesystem::path& download) {
  (void)platform::file_ops().remove_entry(part_state_path(download));
}

}  // namespace zl::install
