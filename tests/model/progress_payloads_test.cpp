/*
 * Fixes the exact JSON text of the progress events for installs and updates, including key order.
 * An install event pairs a game id with one of several phase types, and install_progress_payload
 * flattens the two into a single object. An update has no phases and is written as its three
 * numbers alone.
 */
#include "model/progress_payloads.hpp"

#include <gtest/gtest.h>

#include <array>

namespace zl {
namespace {

TEST(ProgressPayloads, InstallProgressVariants) {
  using P = InstallProgress;
  struct Row {
    const char* name;
    InstallProgress progress;
    const char* expected;
  };
  // Each payload starts with phase and gameId, followed by the fields of that phase, if it has
  // any. Default counters are written as 0 and not left out, so a consumer finds the same keys
  // each time. Escaping applies to the id as well as to the message.
  const std::array<Row, 9> rows{{
      {"downloading",
       {"g", P::Downloading{1048576, 4194304, 524288}},
       R"({"phase":"downloading","gameId":"g","received":1048576,"total":4194304,"bytesPerSec":524288})"},
      {"downloading zeros",
       {"g", P::Downloading{}},
       R"({"phase":"downloading","gameId":"g","received":0,"total":0,"bytesPerSec":0})"},
      {"largest u64",
       {"g", P::Downloading{18446744073709551615u, 1, 2}},
       R"({"phase":"downloading","gameId":"g","received":18446744073709551615,"total":1,"bytesPerSec":2})"},
      {"verifying", {"g", P::Verifying{}}, R"({"phase":"verifying","gameId":"g"})"},
      {"extracting",
       {"g", P::Extracting{3, 10}},
       R"({"phase":"extracting","gameId":"g","done":3,"total":10})"},
      {"paused", {"g", P::Paused{}}, R"({"phase":"paused","gameId":"g"})"},
      {"complete", {"g\x1f", P::Complete{}}, R"({"phase":"complete","gameId":"g\u001f"})"},
      {"failed with escapes",
       {"g", P::Failed{"a \"b\" \\ c\nd"}},
       R"({"phase":"failed","gameId":"g","message":"a \"b\" \\ c\nd"})"},
      {"failed with non-ascii",
       {"g", P::Failed{"Échec — über"}},
       R"({"phase":"failed","gameId":"g","message":"Échec — über"})"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(install_progress_payload(row.progress), row.expected);
  }
}

TEST(ProgressPayloads, UpdateProgress) {
  // A total of 0 is written as it is, and the speed keeps full u64 precision.
  EXPECT_EQ(update_progress_json({5, 0, 18446744073709551615u}),
            R"({"received":5,"total":0,"bytesPerSec":18446744073709551615})");
}

}  // namespace
}  // namespace zl
