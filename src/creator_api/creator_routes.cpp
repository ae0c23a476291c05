/*
 * Holds the table of permitted creator calls and the search over it. A pair without a row is
 * refused by creator_request before anything is sent, so a new call needs its row here first. GET
 * and POST on the same path are separate rows, and one does not imply the other. The row count is
 * part of the array's type, so it changes here and in the header together.
 */
#include "creator_api/creator_routes.hpp"

namespace zl::creator {

// One row per line, in the order they are searched.
// clang-format off
const std::array<CreatorRoute, 23> ALLOWED_CREATOR_ROUTES = {{
    {"GET", "/creators/stats.php", true},
    {"GET", "/applications/status.php", true},
    {"POST", "/points/sync.php", true},
    {"GET", "/points/balance.php", true},
    {"GET", "/points/history.php", true},
    {"GET", "/points/catalog.php", false},
    {"POST", "/points/redeem.php", true},
    {"GET", "/announcements/index.php", true},
    {"POST", "/announcements/seen.php", true},
    {"GET", "/notifications/list.php", true},
    {"POST", "/notifications/mark.php", true},
    {"GET", "/events/current.php", true},
    {"GET", "/campaigns/index.php", true},
    {"GET", "/appeals/index.php", true},
    {"POST", "/appeals/index.php", true},
    {"GET", "/referrals/list.php", true},
    {"POST", "/referrals/submit.php", true},
    {"GET", "/matches/index.php", true},
    {"POST", "/matches/index.php", true},
    {"GET", "/links/me.php", true},
    {"POST", "/links/save.php", true},
    {"GET", "/ai_assistant.php", true},
    {"POST", "/ai_assistant.php", true},
}};
// clang-format on

const CreatorRoute* find_creator_route(std::string_view method, std::string_view path) {
  // The result points into the constant table, so callers neither free it nor need to copy the
  // row.
  for (const auto& route : ALLOWED_CREATOR_ROUTES) {
    if (route.method == method && route.path == path) return &route;
  }
  return nullptr;
}

}  // namespace zl::creator
