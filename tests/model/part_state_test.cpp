/*
 * Covers the small state record kept beside a partial download: where it is stored, how it is
 * written, and which texts are accepted back. The record pairs a total with a list of done counts.
 * Reading is strict about types and repeated keys but lenient about layout and unknown keys.
 */
#include "model/part_state.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zl {
namespace {

namespace fs = std::filesystem;

TEST(PartState, ResumeFileNames) {
  struct Row {
    const char* download;
    const char* expected;
  };
  // The last extension is swapped for .parts, so .g.download and .g.patch share one state name. A
  // leading dot alone doesn't start an extension, which is why .hidden becomes .hidden.parts and
  // is not reduced to .parts.
  const std::array<Row, 5> rows{{
      {"/lib/.g.download", "/lib/.g.parts"},
      {"/lib/.g.patch", "/lib/.g.parts"},
      {"/cache/updates/ZolvexLauncherSetup.exe", "/cache/updates/ZolvexLauncherSetup.parts"},
      {"/lib/plain", "/lib/plain.parts"},
      {"/lib/.hidden", "/lib/.hidden.parts"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.download);
    EXPECT_EQ(part_state_path(row.download), fs::path(row.expected));
  }
}

TEST(PartState, WrittenText) {
  EXPECT_EQ(part_state_json(PartState{0, {0}}), R"({"total":0,"done":[0]})");
  EXPECT_EQ(part_state_json(PartState{10000000, {300000, 0, 3750000, 0, 0, 0, 0, 0}}),
            R"({"total":10000000,"done":[300000,0,3750000,0,0,0,0,0]})");
  // An empty list is still written as [], and a total at the u64 limit keeps all its digits.
  EXPECT_EQ(part_state_json(PartState{18446744073709551615u, {}}),
            R"({"total":18446744073709551615,"done":[]})");
}

TEST(PartState, ReaderForms) {
  struct Row {
    const char* name;
    const char* text;
    bool ok;
  };
  // Accepted rows all spell total 10 with done 1 and 2, so one comparison below serves them. A
  // repeated key is refused even with equal values, and 10.0 is refused although it is whole.
  const std::array<Row, 11> rows{{
      {"compact", R"({"total":10,"done":[1,2]})", true},
      {"other order, blanks, extra key",
       " {\n \"done\" : [ 1 , 2 ] ,\"x\":{\"y\":[]}, \"total\":10 }\r\n", true},
      {"array form", "[10,[1,2]]", true},
      {"array form with a third element", "[10,[1,2],3]", false},
      {"duplicate key", R"({"total":10,"total":10,"done":[1,2]})", false},
      {"missing done", R"({"total":10})", false},
      {"negative entry", R"({"total":10,"done":[-1,2]})", false},
      {"float total", R"({"total":10.0,"done":[1,2]})", false},
      {"byte order mark", "\xEF\xBB\xBF{\"total\":10,\"done\":[1,2]}", false},
      {"not utf-8", "{\"total\":10,\"done\":[1,2],\"x\":\"\xff\"}", false},
      {"only white space", " \n", false},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto state = parse_part_state(row.text);
    // On a mismatch the reader's message is printed; it is asked for just when there is an error
    // to describe.
    EXPECT_EQ(state.ok(), row.ok) << (state.ok() ? "" : state.message());
    if (row.ok && state.ok()) {
      EXPECT_EQ(*state, (PartState{10, {1, 2}}));
    }
  }
}

}  // namespace
}  // namespace zl
