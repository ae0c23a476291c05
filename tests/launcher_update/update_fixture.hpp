#pragma once
// A temporary HOME, a minisign key pair trusted in place of the build's key,
// and an empty VERIFIED_UPDATE for the update download and install tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "launcher_update/download_launcher_update.hpp"
#include "launcher_update/minisign_fixture.hpp"
#include "launcher_update/verified_update.hpp"
#include "support/temp_home.hpp"

namespace zl::update::testing {

class UpdateTest : public ::testing::Test {
 public:
  UpdateTest() {
    set_record(std::nullopt);
    options.public_key = [this]() -> Result<std::string> { return keys.public_key_base64(); };
    options.download.sleep_before_retry = [](std::chrono::milliseconds) {};
  }
  ~UpdateTest() override {
    VERIFIED_UPDATE().clear_broken_for_test();
    set_record(std::nullopt);
  }

  std::filesystem::path cache_folder() const {
    return home.path() / ".cache" / "com.zolvex.larkspin";
  }
  std::filesystem::path installer_path() const {
    return cache_folder() / "updates" / "ZolvexLauncherSetup.exe";
  }

  static void set_record(std::optional<VerifiedUpdate> record) {
    **VERIFIED_UPDATE().lock_unless_broken() = std::move(record);
  }
  static std::optional<VerifiedUpdate> record() { return **VERIFIED_UPDATE().lock_unless_broken(); }

  test::TempHome home;
  MinisignKeyPair keys;
  UpdateDownloadOptions options;
};

}  // namespace zl::update::testing
