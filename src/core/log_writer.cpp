#include "core/log_writer.hpp"

#include <system_error>

#include "model/debug_quote.hpp"
#include "platform/file_ops.hpp"
#include "platform/known_folders.hpp"
#include "platform/private_folder.hpp"

namespace zl::core {

std::filesystem::path logs_dir() {
  const std::filesystem::path base = platform::local_app_data();
  if (base.empty()) {
    std::filesystem::path dir("logs");
    (void)platform::file_ops().make_folders(dir);
    return dir;
  }
  const std::filesystem::path own = base / "Zolvex Larkspin";
  (void)platform::make_private_folder(own);
  (void)platform::make_private_folder(own / "logs");
  return own / "logs";
}

std::optional<std::filesystem::path> private_logs_dir() {
  const std::filesystem::path base = platform::local_app_data();
  if (base.empty()) return logs_dir();
  const std::filesystem::path own = base / "Zolvex Larkspin";
  if (!platform::make_private_folder(own) || !platform::make_private_folder(own / "logs")) {
    return std::nullopt;
  }
  return own / "logs";
}

std::uint64_t log_timestamp(std::chrono::system_clock::time_point now) {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  if (now.time_since_epoch().count() < 0 || seconds < 0) return 0;
  return static_cast<std::uint64_t>(seconds);
}

std::string log_line(std::uint64_t timestamp, std::string_view message) {
  std::string line = "{\"ts\":";
  line += std::to_string(timestamp);
  line += ",\"msg\":";
  append_debug_quoted(line, message);
  line += "}\n";
  return line;
}

void append_log(std::string_view file_name, std::string_view message) {
  const auto dir = private_logs_dir();
  if (!dir) return;
  const std::filesystem::path path = *dir / file_name;
  const std::string line = log_line(log_timestamp(std::chrono::system_clock::now()), message);
  // Append mode puts every write at the end of the file, and the whole line
  // goes to the system in one write, so lines of concurrent writers never
  // interleave. A named pipe or device in the log's place is skipped like
  // any write error, never waited on.
  auto& files = platform::file_ops();
  auto file = files.open_append(path);
  if (!file) return;
  (void)files.write_all(*file, line);
}

}  // namespace zl::core
