/*
 * Checks two decisions that concern unpacking an archive: which entries belong together and how
 * many workers to use. plan_extraction turns the entry names into one checked path and one folder
 * flag per entry, plus groups of entry indexes, or refuses the archive as a whole.
 * unpack_worker_count works from the number of hardware threads and the archive's measures, so its
 * cases need no real archive.
 */
#include "install_manager/extraction_plan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zl::install {
namespace {

using Groups = std::vector<std::vector<std::uint64_t>>;

TEST(ExtractionPlanTest, EntriesOfOnePathShareAGroupInArchiveOrder) {
  struct Row {
    const char* what;
    std::vector<std::string> names;
    Groups groups;
  };
  // Groups hold entry indexes and are ordered by their first entry. In the second row, entries 0,
  // 2 and 5 all become "top.txt" and 3 and 4 become "d/x". Where one entry's file is another's
  // parent folder, the whole archive falls into one group: in "x", "y", "x/z" even the unrelated
  // "y" joins. A folder entry and a file of the same path share a group without drawing in "e".
  const std::vector<Row> rows{
      {"distinct paths", {"a", "b", "d/c"}, {{0}, {1}, {2}}},
      {"one path spelled three ways",
       {"./top.txt", "a", "top.txt", "d\\x", "d/x", "q/../top.txt"},
       {{0, 2, 5}, {1}, {3, 4}}},
      {"a folder entry and a file inside it", {"d/", "d/f", "d\\"}, {{0, 2}, {1}}},
      {"a folder entry and a file of the same path", {"d/", "e", "d"}, {{0, 2}, {1}}},
      {"a file that another entry needs as a folder", {"x", "y", "x/z"}, {{0, 1, 2}}},
      {"a deeper file needed as a folder", {"p/q/r", "s", "p/q"}, {{0, 1, 2}}},
      {"a folder entry below a file", {"a", "a/b/"}, {{0, 1}}},
      {"no entries", {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto plan = plan_extraction(row.names);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->groups, row.groups);
    // Repeated paths are not merged here, so an entry index from a group also finds its path.
    EXPECT_EQ(plan->paths.size(), row.names.size());
  }
}

TEST(ExtractionPlanTest, PathsAreCheckedAndFoldersMarked) {
  auto plan = plan_extraction({"a\\b.txt", "docs/", "./c/../d.txt"});
  ASSERT_TRUE(plan.has_value());
  std::vector<std::string> paths;
  for (const auto& path : plan->paths) paths.push_back(path.generic_string());
  // "docs/" loses its slash in the path, so only the flag at the same index still tells that it is
  // a folder.
  EXPECT_EQ(paths, (std::vector<std::string>{"a/b.txt", "docs", "d.txt"}));
  EXPECT_EQ(plan->folders, (std::vector<bool>{false, true, false}));
}

TEST(ExtractionPlanTest, OneUnsafeNameAnywhereRefusesTheWholePlan) {
  std::vector<std::string> many;
  for (int i = 0; i < 100; ++i) many.push_back("f" + std::to_string(i));
  // In the second row "a/.." returns to the start and the next ".." climbs above it. The third
  // name is built with its length, since a plain literal would end at the NUL and leave a harmless
  // "a".
  const std::vector<std::vector<std::string>> rows{
      {"../evil", "ok"},
      {"ok", "a/../../evil", "also-ok"},
      {"ok", std::string("a\0b", 3)},
  };
  for (const auto& names : rows) {
    SCOPED_TRACE(names.front());
    EXPECT_FALSE(plan_extraction(names).has_value());
  }
  // The bad name comes last, after 100 good ones, so checking only the beginning of the list would
  // not be enough.
  many.push_back("C:evil");
  EXPECT_FALSE(plan_extraction(many).has_value());
}

TEST(ExtractionPlanTest, WorkerCountFollowsTheArchiveAndTheHardware) {
  constexpr std::uint64_t MiB = 1 << 20;
  struct Row {
    const char* what;
    std::size_t hardware;
    UnpackSize size;
    std::size_t workers;
  };
  // The plain rows fit the larger of groups / 16 and bytes / 4 MiB, held to the number of groups,
  // the hardware threads and 8, with at least 1. So 40 small groups give 40 / 16 = 2, while 3072
  // MiB would allow 768 workers but three groups leave 3.
  const std::vector<Row> rows{
      {"tiny archive", 8, {5, 5, 100, 40}, 1},
      {"no entries", 8, {0, 0, 0, 0}, 1},
      {"small files: one worker per 16 groups", 8, {40, 40, 400, 320}, 2},
      {"few big files: one per 4 MiB", 8, {3, 3, 3072 * MiB, 30}, 3},
      {"many entries, one path", 8, {1, 100, 100 * MiB, 500}, 1},
      {"1 GiB in 1,000 files", 8, {1000, 1000, 1024 * MiB, 21000}, 8},
      {"more hardware than the bound", 64, {1000, 1000, 1024 * MiB, 21000}, 8},
      {"two hardware threads", 2, {1000, 1000, 1024 * MiB, 21000}, 2},
      {"unknown hardware", 0, {1000, 1000, 1024 * MiB, 21000}, 1},
      {"10,000 entries: the handles' memory bounds it", 8, {10000, 10000, 1024 * MiB, 210000}, 6},
      {"100,000 entries: one handle only", 8, {100000, 100000, 1024 * MiB, 2100000}, 1},
      {"100,000 entries read directly", 8, {100000, 100000, 100 * MiB, 2100000, true}, 8},
      {"read directly, few groups", 8, {40, 40, 400, 320, true}, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(unpack_worker_count(row.hardware, row.size), row.workers);
  }
}

}  // namespace
}  // namespace zl::install
