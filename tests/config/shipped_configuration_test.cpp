// The configuration this build carries. The test suite's own build is the shipped
// configuration (a demo or other loopback rig builds without tests), so none of
// its maker hosts is a loopback origin and its policy allows plain http only
// where the page policy does.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "config/app_config.hpp"
#include "config/content_security_policy.hpp"

namespace zl::config {
namespace {

TEST(shipped_configuration, maker_hosts_are_host_names_reached_over_https) {
  const ApplicationConfig config = make_application_config();
  for (const std::string& host :
       {config.hosts.game_host, config.hosts.backend_host, config.hosts.site_host}) {
    EXPECT_EQ(host.find("://"), std::string::npos) << host;
    EXPECT_EQ(host.find("127.0.0.1"), std::string::npos) << host;
  }
  ASSERT_EQ(config.updater.endpoints.size(), 1u);
  EXPECT_EQ(config.updater.endpoints[0].rfind("https://", 0), 0u) << config.updater.endpoints[0];
}

TEST(shipped_configuration, policy_allows_plain_http_only_where_the_page_policy_does) {
  const std::set<std::string> page_policy_http = {"http://127.0.0.1:*", "http://localhost:*",
                                                  "http://ipc.localhost"};
  std::istringstream words(content_security_policy(make_application_config().hosts));
  std::string word;
  while (words >> word) {
    if (!word.empty() && word.back() == ';') word.pop_back();
    if (word.rfind("http://", 0) == 0) EXPECT_TRUE(page_policy_http.count(word)) << word;
  }
}

}  // namespace
}  // namespace zl::config
