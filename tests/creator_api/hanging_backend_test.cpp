// A creator backend that never answers holds up no other task of the shared
// runtime: with more hanging exchanges than the runtime has workers, a task
// started after them still runs at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "core/runtime.hpp"
#include "creator_api/http_client.hpp"
#include "creator_api/http_exchange.hpp"
#include "support/loopback_server.hpp"

namespace {

using namespace std::chrono_literals;

TEST(HangingBackendTest, sixteen_hanging_exchanges_leave_the_runtime_free) {
  zl::test::LoopbackServer server("hanging backend");
  std::atomic<int> connected{0};
  server.start([&](int) {
    ++connected;
    for (int i = 0; i < 3000 && !server.stopping(); ++i) std::this_thread::sleep_for(10ms);
  });
  auto client = zl::creator::HttpClient::create({45s, "test"});
  ASSERT_TRUE(client.ok()) << client.message();

  auto& runtime = zl::core::runtime();
  std::vector<std::future<bool>> hanging;
  for (int i = 0; i < 16; ++i) {
    hanging.push_back(runtime.spawn_future([&] {
      const auto outcome =
          zl::creator::exchange(**client, {"GET", server.origin() + "/api/hang.php", {}, {}}, 1024);
      return std::holds_alternative<zl::creator::HttpAnswer>(outcome);
    }));
  }
  for (int i = 0; i < 500 && connected.load() < 16; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(connected.load(), 16);

  const auto asked = std::chrono::steady_clock::now();
  auto fast = runtime.spawn_future([] { return std::chrono::steady_clock::now(); });
  ASSERT_EQ(fast.wait_for(5s), std::future_status::ready);
  EXPECT_LT(fast.get() - asked, 1s);

  server.stop();
  for (auto& exchange : hanging) {
    ASSERT_EQ(exchange.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(exchange.get());
  }
}

}  // namespace
