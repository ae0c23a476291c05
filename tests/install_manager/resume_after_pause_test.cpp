// The page's Resume sends resume_install, then install_game: sent while the
// paused install still stops, the install waits for that stop and carries
// on, so the download finishes; two installs of the id never run at once.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "install_fixture.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_game.hpp"
#include "install_manager/install_state.hpp"
#include "install_manager/installed_records.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "support/download_server.hpp"
#include "support/zip_fixture.hpp"

namespace zl::install {
namespace {

using namespace std::chrono_literals;

std::string noise(std::size_t size) {
  std::mt19937 random(11);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class ResumeAfterPauseTest : public test_support::InstallTest {};

TEST_F(ResumeAfterPauseTest, a_resume_right_after_pause_finishes_the_install) {
  for (const auto gap : std::array{5ms, 50ms, 150ms}) {
    SCOPED_TRACE(std::to_string(gap.count()) + " ms after Pause");
    const std::string id = "g" + std::to_string(gap.count());
    test::DownloadServer server(
        test::make_zip({{"game.sh", "#!/bin/sh\nexit 0\n"}, {"data.bin", noise(600 * 1024)}}));
    server.set_ranges(false);
    server.set_pace(1 << 20);
    const GameManifest game = manifest(id, server.url("/pkg.zip"),
                                       update::sha256_hex(server.body()), server.body().size());
    auto first = std::async(std::launch::async, [&] { return install_game(game); });
    for (int i = 0; i < 500 && server.requests().empty(); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(server.requests().empty());
    std::this_thread::sleep_for(100ms);

    mark_paused(id);
    std::this_thread::sleep_for(gap);
    unmark_paused(id);  // resume_install
    const auto resumed = install_game(game);
    ASSERT_TRUE(resumed.ok()) << resumed.message();
    EXPECT_EQ(resumed->version, "2.0.0");
    const auto stopped = first.get();
    EXPECT_TRUE(stopped.ok() || stopped.message() == "__zolvex_paused__") << stopped.message();
    for (int i = 0; i < 100 && !ACTIVE_INSTALLS().lock()->empty(); ++i)
      std::this_thread::sleep_for(10ms);
    // One lock for the check and its message: a second one inside the same
    // expression would wait for the first for ever.
    const std::vector<std::string> active = *ACTIVE_INSTALLS().lock();
    EXPECT_TRUE(active.empty()) << (active.empty() ? "" : active.front());
    EXPECT_TRUE(read_installed_record(id).has_value());
  }
}

}  // namespace
}  // namespace zl::install
