#pragma once
// The fake event bridge (the zolvex-event-bridge test program, built beside
// the bridge tests) and what tests need to drive it.
//
// It listens on 127.0.0.1:21211, answers GET /status with a JSON body and
// exits on POST /shutdown. Its knobs are environment variables, which a
// sidecar inherits from the test process:
//   ZL_FAKE_BRIDGE_RECORD         file: at start "pid N", "arg X" and "env K=V"
//                                 lines, then one "request METHOD TARGET" line
//                                 per request
//   ZL_FAKE_BRIDGE_START_DELAY_MS wait before listening; "never" never listens
//   ZL_FAKE_BRIDGE_STATUS_BODY    the /status body (default a JSON object)
//   ZL_FAKE_BRIDGE_STATUS_CODE    the /status code (default 200)
//   ZL_FAKE_BRIDGE_STALL_MS       /status sends its head and one body byte,
//                                 then stalls this long
//   ZL_FAKE_BRIDGE_REFUSE_SHUTDOWN "1": POST /shutdown answers 403 and it runs on
//   ZL_FAKE_BRIDGE_LIFETIME_MS    it exits by itself after this long (default 30000)

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zl::test {

inline constexpr const char* kFakeBridgeRecord = "ZL_FAKE_BRIDGE_RECORD";
inline constexpr const char* kFakeBridgeStartDelay = "ZL_FAKE_BRIDGE_START_DELAY_MS";
inline constexpr const char* kFakeBridgeStatusBody = "ZL_FAKE_BRIDGE_STATUS_BODY";
inline constexpr const char* kFakeBridgeStatusCode = "ZL_FAKE_BRIDGE_STATUS_CODE";
inline constexpr const char* kFakeBridgeStall = "ZL_FAKE_BRIDGE_STALL_MS";
inline constexpr const char* kFakeBridgeRefuseShutdown = "ZL_FAKE_BRIDGE_REFUSE_SHUTDOWN";
inline constexpr const char* kFakeBridgeLifetime = "ZL_FAKE_BRIDGE_LIFETIME_MS";

// What one fake bridge wrote to its record file.
struct FakeBridgeRecord {
  int pid = 0;
  std::vector<std::string> args;
  std::vector<std::string> env;       // "K=V"
  std::vector<std::string> requests;  // "POST /shutdown"

  // The value of one variable, nothing when it was not set.
  std::optional<std::string> env_value(const std::string& name) const;
};

// Reads a record file; nothing while the bridge has not written it yet.
std::optional<FakeBridgeRecord> read_fake_bridge_record(const std::filesystem::path& file);

// Polls until `done` holds or `limit` has passed; answers the last `done`.
template <class Predicate>
bool eventually(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(5));

// Path of the fake bridge program beside the running test binary.
std::filesystem::path fake_bridge_program();

// Polls the port until a connection succeeds (true) or `limit` has passed.
bool wait_until_port_open(std::chrono::milliseconds limit = std::chrono::seconds(5));
// Polls the port until connections are refused (true) or `limit` has passed.
bool wait_until_port_closed(std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace zl::test

#include <thread>

template <class Predicate>
bool zl::test::eventually(Predicate done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}
