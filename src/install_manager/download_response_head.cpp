/*
 * Collects the few headers a download needs from lines that arrive one at a time, and reads the
 * byte range out of a Content-Range value. HeaderLineReader keeps state between calls: a status
 * line clears it, and field lines fill it until a blank line closes the block. Numbers go through
 * parse_decimal, which takes the whole text or nothing.
 */
#include "install_manager/download_response_head.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zl::install {
namespace {

std::string_view trim_header_text(std::string_view text) {
  const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

bool name_is(std::string_view name, std::string_view wanted) {
  return name.size() == wanted.size() &&
         std::equal(name.begin(), name.end(), wanted.begin(), [](char a, char b) {
           // Header names ignore case; the cast is needed because std::tolower is undefined for
           // negative char values.
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

std::optional<std::uint64_t> parse_decimal(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

HeaderLineReader::Line HeaderLineReader::read(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    // The status number is not read from the line, so head().status is 0 after this.
    head_ = ResponseHead{};
    has_location_ = false;
    return Line::status;
  }
  const std::string_view trimmed = trim_header_text(line);
  if (trimmed.empty()) return Line::end_of_block;
  // The first colon splits the line, so a value may hold colons itself, as a URL does.
  const auto colon = trimmed.find(':');
  if (colon == std::string_view::npos) return Line::field;
  const std::string_view name = trim_header_text(trimmed.substr(0, colon));
  const std::string_view value = trim_header_text(trimmed.substr(colon + 1));
  if (name_is(name, "Content-Length")) head_.content_length = parse_decimal(value);
  if (name_is(name, "Content-Range")) head_.content_range = std::string(value);
  if (name_is(name, "Location")) has_location_ = true;
  return Line::field;
}

std::optional<ByteRange> parse_content_range(std::string_view value) {
  if (!value.starts_with("bytes ")) return std::nullopt;
  value.remove_prefix(6);
  const auto dash = value.find('-');
  const auto slash = value.find('/');
  if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash)
    return std::nullopt;
  const auto first = parse_decimal(value.substr(0, dash));
  const auto last = parse_decimal(value.substr(dash + 1, slash - dash - 1));
  if (!first || !last) return std::nullopt;
  return ByteRange{*first, *last};
}

}  // namespace zl::install
