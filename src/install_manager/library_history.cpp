#include "install_manager/library_history.hpp"

#include <string_view>

#include "core/path_text.hpp"
#include "core/text_file.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/library_location.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

// The lines of the text, each trimmed; a CR before the LF belongs to the break.
std::vector<std::string> trimmed_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(core::trim_unicode_space(line));
    pos = end + 1;
  }
  return lines;
}

}  // namespace

void remember_library(const std::filesystem::path& folder) {
  const auto history = library_history_path();
  if (!history.ok()) return;
  const auto read = core::read_utf8_file(*history);
  const std::string old_text = read.ok() ? *read : std::string();
  const std::string entry = core::path_text(folder);
  for (const auto& line : trimmed_lines(old_text)) {
    if (line == entry) return;
  }
  // The application-data folder may not exist yet (a library elsewhere never
  // creates it); without the line a moved game would not be found again.
  (void)platform::file_ops().make_folders(history->parent_path());
  (void)core::replace_file_bytes(*history, old_text + entry + "\n");
}

std::vector<std::string> library_history_lines() {
  const auto history = library_history_path();
  if (!history.ok()) return {};
  const auto text = core::read_utf8_file(*history);
  if (!text.ok()) return {};
  std::vector<std::string> lines;
  for (auto& line : trimmed_lines(*text)) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace zl::install
