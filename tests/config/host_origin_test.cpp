/*
 * Checks how a host setting becomes an origin, first on its own and then inside the security
 * policy built from such settings.
 */
#include "config/host_origin.hpp"

#include <gtest/gtest.h>

#include <string>

#include "config/content_security_policy.hpp"

namespace zl::config {
namespace {

TEST(host_origin, a_host_name_is_https_and_only_a_loopback_origin_stays_http) {
  struct Case {
    const char* setting;
    const char* origin;
  };
  const Case cases[] = {
      {"play.zolvex.app", "https://play.zolvex.app"},
      {"http://127.0.0.1:47912", "http://127.0.0.1:47912"},
      {"http://127.0.0.1:1", "http://127.0.0.1:1"},
      {"http://127.0.0.1:", "https://http://127.0.0.1:"},
      {"http://127.0.0.1:123456", "https://http://127.0.0.1:123456"},
      {"http://127.0.0.1:80/path", "https://http://127.0.0.1:80/path"},
      {"http://127.0.0.10:80", "https://http://127.0.0.10:80"},
      {"http://localhost:80", "https://http://localhost:80"},
      {"http://api.example", "https://http://api.example"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host_origin(c.setting), c.origin) << c.setting;
    // Keeps the two functions in agreement: an origin stays http exactly when is_loopback_origin
    // accepts the setting.
    EXPECT_EQ(host_origin(c.setting).rfind("http://", 0) == 0, is_loopback_origin(c.setting))
        << c.setting;
  }
}

TEST(host_origin, loopback_hosts_enter_connect_src_as_they_are_and_font_hosts_stay_https) {
  HostSettings hosts{"http://127.0.0.1:47912", "http://127.0.0.1:47911", "zolvex.app",
                     "css.example", "files.example"};
  const std::string policy = content_security_policy(hosts);
  EXPECT_NE(policy.find(" http://127.0.0.1:47912 http://127.0.0.1:47911 https://zolvex.app"),
            std::string::npos)
      << policy;
  EXPECT_EQ(policy.find("https://http"), std::string::npos) << policy;
  EXPECT_NE(policy.find("style-src 'self' 'unsafe-inline' https://css.example"), std::string::npos);
}

}  // namespace
}  // namespace zl::config
