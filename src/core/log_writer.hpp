#pragma once
// The three append-only logs: launcher.log, games.log and updater.log in
// the logs folder. Each line is {"ts":<Unix seconds>,"msg":<quoted message>}
// and a line feed, the message quoted with the code-point escape form (so
// a line that holds a control character is not valid JSON).
// Safe from any thread; never fails.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zl::core {

// "Zolvex Larkspin/logs" under the local application-data folder, or the
// relative "logs" when that folder is unknown. Creates the folder (errors
// ignored) on every call.
std::filesystem::path logs_dir();

// logs_dir when it and the folder above it are private folders of the
// launcher's own (platform::make_private_folder: a link in their place is
// refused); nothing otherwise.
std::optional<std::filesystem::path> private_logs_dir();

// Appends one whole line to `file_name` in the logs folder with one write;
// every failure is ignored, and so is the line when the logs folder cannot
// be made private (a link in its place is never written through).
void append_log(std::string_view file_name, std::string_view message);

// The bytes of one line, line feed included.
std::string log_line(std::uint64_t timestamp, std::string_view message);

// Whole seconds since 1970 (truncated); 0 for a clock before 1970.
std::uint64_t log_timestamp(std::chrono::system_clock::time_point now);

}  // namespace zl::core
