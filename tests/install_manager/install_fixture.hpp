/*
 * Lets a test run an install and compare the exact JSON it reported. The recorder collects events
 * for as long as the fixture lives, progress_events picks out the install-progress payloads in
 * their order, and extracting and phase build the texts to expect. Comparison is by plain text, so
 * key order and spacing here must match what the install emits.
 */
#pragma once
// Shared helpers of the install pipeline tests: a temporary library, the
// install-progress events recorded as payload texts, and manifests.

#include <string>
#include <vector>

#include "core/events.hpp"
#include "install_manager/install_progress.hpp"
#include "install_manager/library_location.hpp"
#include "library_fixture.hpp"
#include "model/game_manifest.hpp"
#include "support/event_recorder.hpp"

namespace zl::install::test_support {

class InstallTest : public LibraryTest {
 protected:
  // A failed lookup is recorded as a test failure and yields an empty path, since ASSERT macros
  // cannot be used in a function that returns a value.
  fs::path library() {
    auto folder = library_folder_resolve();
    EXPECT_TRUE(folder.ok());
    return folder.ok() ? *folder : fs::path();
  }
  std::vector<std::string> progress_events() const {
    std::vector<std::string> payloads;
    for (const auto& event : recorder_.events()) {
      if (event.name == kInstallProgressEvent) payloads.push_back(event.payload_json);
    }
    return payloads;
  }
  static std::string extracting(const std::string& id, int done, int total) {
    return R"({"phase":"extracting","gameId":")" + id + R"(","done":)" + std::to_string(done) +
           R"(,"total":)" + std::to_string(total) + "}";
  }
  static std::string phase(const std::string& name, const std::string& id) {
    return R"({"phase":")" + name + R"(","gameId":")" + id + R"("})";
  }
  static GameManifest manifest(const std::string& id, const std::string& url,
                               const std::string& sha256, std::uint64_t size) {
    GameManifest game;
    game.id = id;
    game.name = "Game " + id;
    game.version = "2.0.0";
    game.executable = "game.sh";
    game.download = GameDownload{url, size, sha256};
    return game;
  }

  zl::test::EventRecorder recorder_;
};

}  // namespace zl::install::test_support
