#pragma once
// The URL of a forwarded creator call.

#include <string>
#include <string_view>
#include <vector>

#include "creator_api/request_path.hpp"

namespace zl::creator {

// base + "/api" + path, then "?" and key=value pairs joined by "&" when there
// are any. Nothing is encoded here: the pairs are already plain.
std::string build_creator_url(std::string_view base_address, std::string_view path,
                              const std::vector<QueryPair>& query);

}  // namespace zl::creator
