/*
 * Keeps callers from setting identity fields in a request body: each reserved name is looked up at
 * the top level, and the first one present fails the check, whatever its value.
 */
#include "creator_api/request_body.hpp"

#include <array>
#include <string>
#include <string_view>

namespace zl::creator {
namespace {

constexpr std::array<std::string_view, 4> kIdentityMembers = {"phone", "key", "session_token",
                                                              "sessionToken"};

}  // namespace

Status check_request_body(const json::Value& body) {
  if (!body.is_object()) return fail("a request body must be a JSON object");
  for (const auto name : kIdentityMembers) {
    if (body.find(name) != nullptr) return fail("a request may not set " + std::string(name));
  }
  return {};
}

}  // namespace zl::creator
