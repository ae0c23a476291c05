/*
 * Checks the one HTTP client that the process shares: its settings, its refusal to follow
 * redirects and its use by several threads at once. The tests pair it with the local backend's
 * address, and the last one checks the pairing that product_backend makes.
 */
#include "creator_api/shared_http_client.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "creator_api/creator_sender.hpp"
#include "creator_fixture.hpp"

namespace {

using zl::test::BackendReply;

class SharedHttpClientTest : public zl::test::CreatorFixture {};

TEST_F(SharedHttpClientTest, OneClientWithTheLauncherSettings) {
  const auto& client = zl::creator::SHARED_HTTP_CLIENT();
  // Comparing addresses shows that a second call returns the same object, not an equal copy.
  EXPECT_EQ(&client, &zl::creator::SHARED_HTTP_CLIENT());
  EXPECT_EQ(client.settings().timeout, std::chrono::seconds(45));
  EXPECT_EQ(client.settings().user_agent, "ZolvexLauncher/0.1.1");
}

TEST_F(SharedHttpClientTest, RedirectIsHandedBackAndNotFollowed) {
  // A followed redirect would reach the second reply, so it would show both as a 200 with
  // "followed" and as a second recorded request.
  backend_.set_script([](const zl::test::BackendRequest& request) {
    if (request.target == "/api/links/me.php") {
      return BackendReply::redirect(302, "/api/elsewhere.php", R"({"moved":true})");
    }
    return BackendReply::json(200, R"({"followed":true})");
  });
  const zl::creator::CreatorBackend shared{base_, zl::creator::SHARED_HTTP_CLIENT()};
  auto response = zl::creator::creator_send(
      shared, {"GET", base_ + "/api/links/me.php", "k", "t", std::nullopt});
  ASSERT_TRUE(response.ok()) << response.message();
  EXPECT_EQ(zl::creator_response_json(response.value()), R"({"status":302,"body":{"moved":true}})");
  const auto requests = backend_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].header("User-Agent"), "ZolvexLauncher/0.1.1");
}

TEST_F(SharedHttpClientTest, ServesSeveralExchangesAtOnce) {
  const zl::creator::CreatorBackend shared{base_, zl::creator::SHARED_HTTP_CLIENT()};
  std::vector<std::thread> threads;
  std::atomic<int> answered{0};
  for (int i = 0; i < 6; ++i) {
    threads.emplace_back([&] {
      auto response = zl::creator::creator_send(
          shared, {"GET", base_ + "/api/links/me.php", "k", "t", std::nullopt});
      if (response.ok() && response->status == 200) ++answered;
    });
  }
  // Joining first makes the count final, and keeps shared and answered alive for as long as the
  // threads use them by reference.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(answered.load(), 6);
  EXPECT_EQ(backend_.requests().size(), 6u);
}

TEST(BackendAddressTest, BuildSettingIsAnHttpsOriginWithoutTrailingSlash) {
  const std::string_view base = zl::creator::backend_base_address();
  EXPECT_TRUE(base.starts_with("https://")) << base;
  // build_creator_url appends "/api" directly to the base, so a trailing slash here would put a
  // double slash into every URL.
  EXPECT_FALSE(base.ends_with("/")) << base;
  EXPECT_EQ(zl::creator::product_backend().base_address, base);
  // The backend must refer to the shared client itself; a client of its own would have a different
  // address.
  EXPECT_EQ(&zl::creator::product_backend().client, &zl::creator::SHARED_HTTP_CLIENT());
}

}  // namespace
