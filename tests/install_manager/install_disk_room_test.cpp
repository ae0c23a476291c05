// A package that cannot fit is refused before downloading; a cancelled
// download gives its space back at once, a failed one at the cache clear.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include "install_fixture.hpp"
#include "install_manager/install_cache.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_game.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "platform/file_ops.fake.hpp"
#include "platform/mounted_volumes.fake.hpp"
#include "support/download_server.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Equals 3,145,728 bytes, which the refusal message prints as "3.0 MiB".
constexpr std::uint64_t kSize = 3 << 20;

// The default server body is a run of 'z' bytes and not a zip, so the installs that use game()
// must end before unpacking.
class InstallDiskRoomTest : public test_support::InstallTest {
 protected:
  InstallDiskRoomTest() : server_(std::string(kSize, 'z')) {}
  GameManifest game() const {
    return manifest("g1", server_.url("/pkg.zip"), update::sha256_hex(server_.body()), kSize);
  }
  fs::path download() { return library() / ".g1.download"; }
  fs::path parts() { return library() / ".g1.parts"; }
  // Starts the install of the server's body with every segment stalled once
  // some bytes are in, and answers once a segment request has arrived.
  std::future<Result<InstalledGame>> start_stalled(test::DownloadServer& server) {
    // The one-byte range request gets a normal reply; every other request stalls after 4096 bytes,
    // which leaves a partial download to pause or cancel.
    server.set_script([](const test::ServedRequest& request) {
      if (request.range == "bytes=0-0") return test::Reply{};
      return test::Reply::stall_after(4096);
    });
    const GameManifest big = manifest("g1", server.url("/pkg.zip"),
                                      update::sha256_hex(server.body()), server.body().size());
    // The manifest is captured by value because the install goes on running after this function
    // has returned.
    auto running = std::async(std::launch::async, [big] { return install_game(big); });
    // Waits at most 5 seconds, 500 rounds of 10 ms, for the first ranged request.
    for (int i = 0; i < 500 && server.ranged_requests().empty(); ++i)
      std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(server.ranged_requests().empty());
    // Gives the segments time to put their first bytes on disk before the caller acts.
    std::this_thread::sleep_for(200ms);
    return running;
  }

  test::DownloadServer server_;
};

TEST_F(InstallDiskRoomTest, a_package_larger_than_the_free_space_is_refused_before_downloading) {
  platform::FakeVolumeTable volumes;
  // The first number is the free space the refusal quotes: 1 << 20 bytes gives "1.0 MiB".
  volumes.spaces[library().string()] = {1 << 20, 100 << 20};
  platform::ScopedOverride<platform::VolumeTable> use(volumes);
  const auto installed = install_game(game());
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.message(), "not enough room: the game needs 3.0 MiB, 1.0 MiB is free");
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_FALSE(fs::exists(download()));
  EXPECT_FALSE(fs::exists(parts()));
}

TEST_F(InstallDiskRoomTest, a_cancel_removes_the_partial_download_a_pause_keeps_it) {
  struct Row {
    bool cancel;
    std::string answer;
  };
  // The pause row comes first, so the cancel row starts with the files it kept still in the
  // library.
  for (const Row& row : {Row{false, "__zolvex_paused__"}, Row{true, "Cancelled."}}) {
    SCOPED_TRACE(row.answer);
    test::DownloadServer segmented(std::string(8'000'000, 's'));  // resumable: in segments
    auto running = start_stalled(segmented);
    row.cancel ? mark_cancelled("g1") : mark_paused("g1");
    std::this_thread::sleep_for(500ms);  // seen while no bytes arrive
    segmented.release_stalls();
    const auto installed = running.get();
    // Both rows use the id g1, and a pause mark left standing would pause the next install too.
    unmark_paused("g1");
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.message(), row.answer);
    EXPECT_EQ(fs::exists(download()), !row.cancel);
    EXPECT_EQ(fs::exists(parts()), !row.cancel);
  }
}

TEST_F(InstallDiskRoomTest, a_full_disk_leaves_bytes_the_cache_clear_frees) {
  {
    // The failing file operations last only for this block, so the cache clear below runs without
    // them.
    platform::FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> use(files);
    // The fault begins at the third write, when the download file already exists.
    files.fail_on_path_from(platform::FakeFileOps::Op::write_at, ".g1.download", 3, ENOSPC);
    const auto installed = install_game(game());
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.message(), "cannot write download: No space left on device (os error 28)");
  }
  ASSERT_TRUE(fs::exists(download()));
  // Measured before the clear; the parts file may be absent, and file_size throws on a missing
  // file.
  const std::uint64_t held =
      fs::file_size(download()) + (fs::exists(parts()) ? fs::file_size(parts()) : 0);
  const auto freed = clear_install_cache();
  ASSERT_TRUE(freed.ok()) << freed.message();
  EXPECT_EQ(*freed, held);
  EXPECT_FALSE(fs::exists(download()));
  EXPECT_FALSE(fs::exists(parts()));
}

}  // namespace
}  // namespace zl::install
