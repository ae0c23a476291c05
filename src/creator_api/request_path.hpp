#pragma once
// The path argument of creator_request: a route path and an optional query
// of a few known keys with short plain values.

#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"

namespace zl::creator {

struct QueryPair {
  std::string key;
  std::string value;
};

struct RequestPath {
  std::string path;              // before the first "?"
  std::vector<QueryPair> query;  // in the order given; a key may repeat
};

// The sentence for a query piece without "=": "bad query".
std::string bad_query_error();

// Splits at the first "?" and checks both parts: at most 512 bytes in all
// ("path too long"); a path that is non-empty, begins with "/" and holds
// neither ".." nor "//" ("bad path: {}"); query pieces split at "&" (empty
// ones skipped), each "key=value" ("bad query") with the key one of limit,
// nudge, lang, peek ("bad query parameter: {}") and the value 1 to 24 bytes
// of ASCII letters, digits, "-" and "_" ("bad query value for {}").
Result<RequestPath> split_request_path(std::string_view text);

}  // namespace zl::creator
