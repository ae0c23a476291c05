#pragma once
// Attaching the connected creator's phone number to a forwarded call.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "creator_api/request_path.hpp"
#include "model/json_value.hpp"

namespace zl::creator {

// ASCII letters and digits as they are; every other byte as "%XX" (upper-case
// hexadecimal), so a leading "+" becomes "%2B".
std::string percent_encode(std::string_view text);

// Into the body when there is one (whatever the method); else, for POST, a
// body {"phone": phone}; else a query pair phone=<percent-encoded phone>
// after the caller's pairs. `body`, when present, is an object.
void attach_creator_phone(std::string_view method, std::vector<QueryPair>& query,
                          std::optional<json::Value>& body, std::string_view phone);

}  // namespace zl::creator
