// Waits that could hold the shared runtime, for bench/stalls.sh:
//   zl-stall-bench creator <url-that-never-answers>
//     16 creator exchanges to the url on the shared runtime, then live_status
//     through the dispatcher; prints the seconds live_status took.
//   zl-stall-bench keys
//     70 press_keys holds of 5 s (24 keys in turn) through the dispatcher,
//     then one press of another key; prints the seconds that press took
//     (needs an X display).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "call_runner.hpp"
#include "core/runtime.hpp"
#include "creator_api/http_client.hpp"
#include "creator_api/http_exchange.hpp"

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// Seconds from now until `command` is answered.
double time_answer(zl::invoke::CallRunner& runner, const char* command, const std::string& args) {
  const auto asked = std::chrono::steady_clock::now();
  runner.start(command, args, true).wait();
  return Seconds(std::chrono::steady_clock::now() - asked).count();
}

int behind_hanging_creator_calls(const std::string& url) {
  auto client = zl::creator::HttpClient::create({45s, "bench"});
  if (!client) {
    std::fprintf(stderr, "%s\n", client.message().c_str());
    return 1;
  }
  std::vector<std::future<void>> hanging;
  for (int i = 0; i < 16; ++i) {
    hanging.push_back(zl::core::runtime().spawn_future([&] {
      (void)zl::creator::exchange(**client, {"GET", url, {}, {}}, 1024);
    }));
  }
  std::this_thread::sleep_for(1s);  // every exchange connected and waiting
  zl::invoke::CallRunner runner;
  std::printf("live_status behind 16 hanging creator calls: %.3f s\n",
              time_answer(runner, "live_status", "{}"));
  std::fflush(stdout);
  std::_Exit(0);  // the hanging exchanges end only at their time limit
}

std::string press_args(char key, int hold_ms) {
  return std::string(R"({"combo":[")") + key + R"("],"holdMs":)" + std::to_string(hold_ms) +
         R"(,"repeat":1,"gapMs":10,"targetProcess":""})";
}

int after_long_holds() {
  zl::invoke::CallRunner runner;
  const std::string keys = "acdefghijklmnopqrstuvwxy";  // neither b nor z
  for (int i = 0; i < 70; ++i)
    (void)runner.start("press_keys", press_args(keys[i % keys.size()], 5000), false);
  std::this_thread::sleep_for(200ms);
  std::printf("a press after 70 long holds: %.3f s\n",
              time_answer(runner, "press_keys", press_args('z', 10)));
  std::fflush(stdout);
  std::_Exit(0);  // the holds would keep the keys down another 15 s
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "creator") == 0)
    return behind_hanging_creator_calls(argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "keys") == 0) return after_long_holds();
  std::fprintf(stderr, "usage: %s creator <url> | keys\n", argv[0]);
  return 2;
}
