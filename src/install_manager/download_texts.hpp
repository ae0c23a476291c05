/*
 * Builds error and log texts by joining fixed wording with the caller's values. The functions keep
 * no state and add no line break.
 */
#pragma once
// The error texts and games.log lines of the downloader, word for word.

#include <cstdint>
#include <string>
#include <string_view>

namespace zl::install::download_text {

inline std::string failed(std::string_view client_error) {
  return "download failed: " + std::string(client_error);
}
// Carries the text alone; callers pass the system code separately when they build the Error, as
// the single stream does with os_code.
inline std::string cannot_write(std::string_view system_error) {
  return "cannot write download: " + std::string(system_error);
}
inline std::string cannot_seek(std::string_view system_error) {
  return "cannot seek download: " + std::string(system_error);
}
inline std::string cannot_size(std::string_view system_error) {
  return "cannot size download: " + std::string(system_error);
}
// The single stream uses this for a body whose length differs from the stated one, and failed for
// an HTTP error status.
inline std::string interrupted(std::string_view client_error) {
  return "download interrupted: " + std::string(client_error);
}

// games.log lines; " — " is an em dash between two blanks.
inline std::string single_stream_line(std::string_view id, std::string_view reason,
                                      std::uint64_t size, std::string_view url) {
  // Written as an escape, the dash does not depend on the encoding the source is read in.
  return "download: single stream for " + std::string(id) + " \u2014 " + std::string(reason) +
         " (len " + std::to_string(size) + ", url " + std::string(url) + ")";
}
inline std::string segments_line(std::uint64_t count, std::string_view id, std::uint64_t size) {
  return "download: " + std::to_string(count) + " segments for " + std::string(id) + " (" +
         std::to_string(size) + " bytes)";
}
// The found length comes before the wanted size, and both have the same type, so a swap would
// compile. Length 500 and size 1000 give "the file is 500 bytes, not 1000".
inline std::string starting_clean_line(std::string_view id, std::uint64_t length,
                                       std::uint64_t size) {
  return "download: " + std::string(id) + " had resume state but the file is " +
         std::to_string(length) + " bytes, not " + std::to_string(size) + " \u2014 starting clean";
}
// Numbers are printed as passed, with no shift: retry 2, retries 5 and wait_seconds 2 give "retry
// 2/5 in 2s after", then the last error.
inline std::string retry_line(std::string_view id, std::uint64_t index, int retry, int retries,
                              long long wait_seconds, std::string_view last_error) {
  return "download: " + std::string(id) + " segment " + std::to_string(index) + " retry " +
         std::to_string(retry) + "/" + std::to_string(retries) + " in " +
         std::to_string(wait_seconds) + "s after " + std::string(last_error);
}
// Both offsets are printed as given, so the caller decides whether last is inclusive.
inline std::string second_connection_line(std::string_view id, std::uint64_t segment,
                                          std::uint64_t first, std::uint64_t last) {
  return "download: " + std::string(id) + " segment " + std::to_string(segment) +
         " lags; fetching bytes " + std::to_string(first) + "-" + std::to_string(last) +
         " on a second connection too";
}
// A cancelled segmented download is logged through this as well, with the cancel marker as its
// error text.
inline std::string failed_line(std::string_view id, std::string_view error,
                               std::string_view destination) {
  return "download: " + std::string(id) + " failed \u2014 " + std::string(error) + "; keeping " +
         std::string(destination) + " for resume";
}

}  // namespace zl::install::download_text
