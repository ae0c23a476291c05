#pragma once
// ALLOWED_CREATOR_ROUTES: the only method and path pairs below "/api" that
// creator_request forwards.

#include <array>
#include <string_view>

namespace zl::creator {

struct CreatorRoute {
  std::string_view method;  // "GET" or "POST"
  std::string_view path;    // below "/api", beginning with "/"
  bool adds_phone;          // the creator's phone is attached to its calls
};

extern const std::array<CreatorRoute, 23> ALLOWED_CREATOR_ROUTES;

// The first row whose method and path both equal these, byte for byte; null
// when none does.
const CreatorRoute* find_creator_route(std::string_view method, std::string_view path);

}  // namespace zl::creator
