#pragma once
// Shared set-up of the bridge tests: an isolated HOME with a record file for
// the fake bridge, every bridge static empty before and after, no bridge
// left on the port, and a fake bridge the test starts itself (a bridge this
// launcher did not start).

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge_manager/bridge_state.hpp"
#include "bridge_manager/bridge_supervisor.hpp"
#include "core/log_writer.hpp"
#include "platform/process.hpp"
#include "support/fake_bridge.hpp"
#include "support/temp_home.hpp"

namespace zl::test {

using Knobs = std::map<std::string, std::string>;

// A fake bridge started by the test, not by the supervisor. Killed (if
// still running) when destroyed.
class ForeignBridge {
 public:
  explicit ForeignBridge(Knobs knobs = {}) {
    platform::SpawnOptions options;
    options.program = fake_bridge_program();
    options.env_additions = std::move(knobs);
    options.stdout_to = platform::Stream::null_device();
    auto child = platform::spawn_process(options);
    EXPECT_TRUE(child.ok()) << (child ? "" : child.message());
    if (child) child_ = std::make_unique<platform::ChildProcess>(std::move(*child));
  }
  ~ForeignBridge() {
    if (child_) {
      (void)child_->kill();
      (void)child_->wait();
    }
    wait_until_port_closed();
  }
  ForeignBridge(const ForeignBridge&) = delete;
  ForeignBridge& operator=(const ForeignBridge&) = delete;
  platform::ChildProcess& child() { return *child_; }

 private:
  std::unique_ptr<platform::ChildProcess> child_;
};

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wait_until_port_closed()) << "a bridge from elsewhere holds 127.0.0.1:21211";
    home_.set_env(kFakeBridgeRecord, record_file().string());
    for (const char* knob : {kFakeBridgeStartDelay, kFakeBridgeStatusBody, kFakeBridgeStatusCode,
                             kFakeBridgeStall, kFakeBridgeRefuseShutdown, kFakeBridgeLifetime}) {
      home_.unset_env(knob);
    }
    clear_statics();
  }
  void TearDown() override {
    bridge::shutdown_event_bridge();
    for (int pid : strays_) ::kill(pid, SIGKILL);  // released sidecars, reaped by the platform
    EXPECT_TRUE(wait_until_port_closed());
    clear_statics();
  }

  static void clear_statics() {
    bridge::BRIDGE_SIDECAR().lock()->reset();
    bridge::BRIDGE_STARTED_AT().lock()->reset();
    bridge::BRIDGE_DEV_CHILD().lock()->reset();
    bridge::BRIDGE_USERNAME().lock()->reset();
  }

  std::filesystem::path record_file() const { return home_.path() / "bridge-record.txt"; }
  std::optional<FakeBridgeRecord> record() const { return read_fake_bridge_record(record_file()); }
  // Waits until a fake bridge started with the current record file wrote it.
  FakeBridgeRecord await_record() {
    EXPECT_TRUE(eventually([&] { return record().has_value(); }));
    return record().value_or(FakeBridgeRecord{});
  }
  // Forgets an earlier record, so the next start can be told apart.
  void drop_record() { std::filesystem::remove(record_file()); }

  // A process the supervisor let go without stopping it; killed at the end.
  void kill_at_end(int pid) { strays_.push_back(pid); }

  // The messages of launcher.log, in order.
  static std::vector<std::string> launcher_log() {
    std::vector<std::string> messages;
    std::ifstream in(core::logs_dir() / "launcher.log");
    std::string line;
    const std::string prefix = "\"msg\":\"";
    while (std::getline(in, line)) {
      const auto start = line.find(prefix);
      if (start == std::string::npos) continue;
      messages.push_back(line.substr(start + prefix.size(),
                                     line.size() - start - prefix.size() - 2));  // drops "}
    }
    return messages;
  }

  TempHome home_;
  std::vector<int> strays_;
};

}  // namespace zl::test
