/*
 * Joins ready parts into one address: path "/links/me.php" with pairs a=1 and b=2 ends in
 * "/api/links/me.php?a=1&b=2".
 */
#include "creator_api/creator_url.hpp"

namespace zl::creator {

std::string build_creator_url(std::string_view base_address, std::string_view path,
                              const std::vector<QueryPair>& query) {
  std::string url = std::string(base_address) + "/api" + std::string(path);
  for (std::size_t i = 0; i < query.size(); ++i) {
    url += i == 0 ? '?' : '&';
    url += query[i].key + "=" + query[i].value;
  }
  return url;
}

}  // namespace zl::creator
