/*
 * Cuts a request path into its route and its query pairs, refusing a bad part instead of repairing
 * it. split_request_path checks the route itself and hands each non-empty query piece to
 * read_query_piece, whose first failure ends the whole split. Nothing is percent-decoded, and a
 * "%" in a query value is refused.
 */
#include "creator_api/request_path.hpp"

#include <algorithm>
#include <array>

#include "model/shown_value.hpp"

namespace zl::creator {
namespace {

constexpr std::size_t kMaxPathBytes = 512;
constexpr std::size_t kMaxQueryValueBytes = 24;
constexpr std::array<std::string_view, 4> kQueryKeys = {"limit", "nudge", "lang", "peek"};

bool is_value_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// Checks one non-empty query piece.
Result<QueryPair> read_query_piece(std::string_view piece) {
  // Only the first "=" separates, so "limit=1=2" has the value "1=2", which then fails because "="
  // is not a value character.
  const auto equals = piece.find('=');
  if (equals == std::string_view::npos) return fail(bad_query_error());
  const std::string key(piece.substr(0, equals));
  const std::string_view value = piece.substr(equals + 1);
  if (std::find(kQueryKeys.begin(), kQueryKeys.end(), key) == kQueryKeys.end()) {
    return fail("bad query parameter: " + key);
  }
  if (value.empty() || value.size() > kMaxQueryValueBytes ||
      !std::all_of(value.begin(), value.end(), is_value_char)) {
    return fail("bad query value for " + key);
  }
  return QueryPair{key, std::string(value)};
}

}  // namespace

std::string bad_query_error() { return "bad query"; }

Result<RequestPath> split_request_path(std::string_view text) {
  if (text.size() > kMaxPathBytes) return fail("path too long");
  const auto question = text.find('?');
  // With no "?" in the text, question is npos and substr takes everything as the path.
  const std::string_view path = text.substr(0, question);
  if (path.empty() || !path.starts_with('/') || path.find("..") != std::string_view::npos ||
      path.find("//") != std::string_view::npos) {
    return fail("bad path: " + shown_value(path));
  }
  RequestPath split{std::string(path), {}};
  if (question == std::string_view::npos) return split;

  std::string_view query = text.substr(question + 1);
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view piece = query.substr(0, amp);
    // The rest is cut off before the test for an empty piece; otherwise "limit=5&&peek=1" would
    // loop forever at the gap.
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (piece.empty()) continue;
    auto pair = read_query_piece(piece);
    if (!pair.ok()) return pair.error();
    split.query.push_back(std::move(pair.value()));
  }
  return split;
}

}  // namespace zl::creator
