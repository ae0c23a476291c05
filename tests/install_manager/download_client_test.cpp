// The download client's settings as a download sees them: redirects,
// protocols, proxies, and downloads started from the runtime's own pool.
#include <gtest/gtest.h>

#include <array>
#include <future>
#include <thread>

#include "core/runtime.hpp"
#include "download_fixture.hpp"
#include "install_manager/downloader.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

using zl::test::DownloadServer;
using zl::test::Reply;
using zl::test::ServedRequest;

class DownloadClientSettings : public testing::DownloadTest {};

TEST_F(DownloadClientSettings, RedirectsAreFollowedForEveryRequest) {
  constexpr std::size_t kSize = 5'000'000;
  DownloadServer server(testing::body_of(kSize));
  const std::string target = server.url("/real.bin");
  server.set_script([target](const ServedRequest& request) {
    return request.target == "/moved.bin" ? Reply::redirect_to(target) : Reply{};
  });
  const testing::Fetched result =
      testing::fetch(id_, server.url("/moved.bin"), destination(), 0, nullptr);
  ASSERT_TRUE(result) << result.message();
  EXPECT_EQ(testing::read_file(destination()), server.body());
  std::size_t followed = 0;
  for (const auto& request : server.requests()) followed += request.target == "/real.bin" ? 1 : 0;
  EXPECT_EQ(followed, 9u);  // the probe and eight segments
}

// Only http and https are spoken, also after a redirect: a url or a
// redirect that names a local file must never copy it into the library.
TEST_F(DownloadClientSettings, OtherProtocolsAreRefused) {
  const auto secret = home_.path() / "secret.txt";
  { std::ofstream(secret) << "not for download"; }
  const std::string file_url = "file://" + secret.string();
  struct Row {
    const char* name;
    bool redirect;  // false: file_url is the download's own url
    std::string location;
  };
  const std::array rows{Row{"file url", false, ""}, Row{"redirect to a file", true, file_url},
                        Row{"redirect to ftp", true, "ftp://127.0.0.1:1/x"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string id = id_ + "-" + std::to_string(&row - rows.data());
    const auto path = library_ / ("." + id + ".download");
    DownloadServer server("unused");
    server.set_script([&](const ServedRequest&) { return Reply::redirect_to(row.location); });
    const testing::Fetched result =
        testing::fetch(id, row.redirect ? server.url() : file_url, path, 0, nullptr);
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.message().starts_with("download failed: Protocol \"")) << result.message();
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST_F(DownloadClientSettings, ProxyFromTheEnvironmentIsNotUsedForLoopback) {
  // Nothing listens on port 1: a request sent through this proxy fails.
  home_.set_env("http_proxy", "http://127.0.0.1:1");
  home_.set_env("no_proxy", "example.invalid");
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    DownloadServer server(testing::body_of(5'000'000));
    const std::string url = "http://" + host + ":" + std::to_string(server.port()) + "/file.bin";
    const auto path = library_ / ("." + id_ + "-" + host + ".download");
    const testing::Fetched result = testing::fetch(id_, url, path, 0, nullptr);
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(testing::read_file(path), server.body());
  }
}

// More downloads than the pool has workers, each started as a pool task and
// waiting for its eight segments: none may starve.
TEST_F(DownloadClientSettings, DownloadsRunFromPoolTasksWithoutStarvingTheirSegments) {
  DownloadServer server(testing::body_of(4'194'304));
  const std::size_t downloads = std::max(2u, std::thread::hardware_concurrency()) + 1;
  std::vector<std::future<testing::Fetched>> results;
  for (std::size_t i = 0; i < downloads; ++i) {
    const auto path = library_ / ("." + id_ + "-" + std::to_string(i) + ".download");
    results.push_back(core::runtime().spawn_future([this, path, url = server.url(), i] {
      return testing::fetch(id_ + std::to_string(i), url, path, 0, nullptr);
    }));
  }
  for (std::size_t i = 0; i < downloads; ++i) {
    ASSERT_EQ(results[i].wait_for(std::chrono::seconds(60)), std::future_status::ready) << i;
    const testing::Fetched result = results[i].get();
    EXPECT_TRUE(result) << result.message();
  }
  EXPECT_EQ(server.ranged_requests().size(), 8 * downloads);
}

}  // namespace
}  // namespace zl::install
