/*
 * Feeds manifest text straight to the file-list parser and checks either the entries it yields or
 * the exact error with its line and column. Objects and arrays are both accepted, for the manifest
 * as well as for each entry. The errors are pinned down to the column, so a change in the order in
 * which the parser reads or checks things will show up here.
 */
#include "model/file_manifest.hpp"

#include <gtest/gtest.h>

#include <array>

namespace zl {
namespace {

using file_list::Entry;

TEST(FileManifest, AcceptedForms) {
  // The parser hands the texts on as they are: the backslash, the mixed-case hash and the spaces
  // around ff must all survive.
  const std::vector<Entry> two{{"bin\\game.exe", "ABcd"}, {"data/a b.pak", " ff "}};
  struct Row {
    const char* name;
    const char* text;
    std::vector<Entry> expected;
  };
  // In the array form position replaces the key, so an entry is path and then hash. In the object
  // form the order of the keys is free and unknown keys are skipped. Both forms may be mixed in
  // one list, as the last row does.
  const std::array<Row, 6> rows{{
      {"empty object list", R"({"files":[]})", {}},
      {"empty array list", "[[]]", {}},
      {"objects",
       R"({"files":[{"path":"bin\\game.exe","sha256":"ABcd"},{"sha256":" ff ","path":"data/a b.pak"}]})",
       two},
      {"extra keys",
       R"({"version":{"x":[1,2]},"files":[{"path":"bin\\game.exe","size":1,"sha256":"ABcd"},{"path":"data/a b.pak","sha256":" ff "}],"n":null})",
       two},
      {"arrays throughout", R"( [[["bin\\game.exe","ABcd"],["data/a b.pak"," ff "]]] )", two},
      {"escapes decoded",
       R"({"files":[["bin\\game.exe","\u0041Bcd"],{"path":"data\/a b.pak","sha256":" ff "}]})",
       two},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto manifest = parse_file_manifest(row.text);
    ASSERT_TRUE(manifest.ok()) << manifest.message();
    EXPECT_EQ(manifest->files, row.expected);
  }
}

TEST(FileManifest, ReaderErrors) {
  struct Row {
    const char* name;
    std::string text;
    const char* expected;
  };
  // Columns count from 1 and start again after a newline. A missing field is reported at the last
  // character before the closing brace: {"version":1} is 13 characters long and gives column 12. A
  // repeated key is refused as soon as it is read, so the second "files" fails at its closing
  // quote in column 19, before its list is looked at.
  const std::array<Row, 15> rows{{
      {"empty", "", "EOF while parsing a value at line 1 column 0"},
      {"empty manifest array", "[]",
       "invalid length 0, expected struct Manifest with 1 element at line 1 column 1"},
      {"second element", "[[],1]", "trailing characters at line 1 column 5"},
      {"trailing comma", "[[],]", "trailing comma at line 1 column 5"},
      {"manifest of wrong type", "\"x\"",
       "invalid type: string \"x\", expected struct Manifest at line 1 column 3"},
      {"files is a number", R"({"files":5})",
       "invalid type: integer `5`, expected a sequence at line 1 column 10"},
      {"files missing", R"({"version":1})", "missing field `files` at line 1 column 12"},
      {"files twice", R"({"files":[],"files":[]})", "duplicate field `files` at line 1 column 19"},
      {"entry without sha256", "{\"files\":[\n{\"path\":\"a\"}]}",
       "missing field `sha256` at line 2 column 11"},
      {"entry without both", R"({"files":[{}]})", "missing field `path` at line 1 column 11"},
      {"entry short array", R"([[["a"]]])",
       "invalid length 1, expected struct Entry with 2 elements at line 1 column 6"},
      {"entry third element", R"([[["a","b","c"]]])", "trailing characters at line 1 column 12"},
      {"entry of wrong type", R"({"files":[7]})",
       "invalid type: integer `7`, expected struct Entry at line 1 column 11"},
      {"hash not a string", R"({"files":[{"path":"a","sha256":null}]})",
       "invalid type: null, expected a string at line 1 column 35"},
      {"list then second value", R"({"files":[]} [])", "trailing characters at line 1 column 14"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto manifest = parse_file_manifest(row.text);
    ASSERT_FALSE(manifest.ok());
    EXPECT_EQ(manifest.message(), row.expected);
  }
}

TEST(FileManifest, IgnoredValuesMustStayUnderTheDepthLimit) {
  // The value under x is not used, but its nesting still counts: 127 brackets pass and 128 do not.
  const std::string ok =
      R"({"x":)" + std::string(127, '[') + std::string(127, ']') + R"(,"files":[]})";
  EXPECT_TRUE(parse_file_manifest(ok).ok());
  const std::string deep =
      R"({"x":)" + std::string(128, '[') + std::string(128, ']') + R"(,"files":[]})";
  auto manifest = parse_file_manifest(deep);
  ASSERT_FALSE(manifest.ok());
  // The text before the brackets, {"x":, takes 5 columns, so the 128th bracket sits in column 5 +
  // 128 = 133.
  EXPECT_EQ(manifest.message(), "recursion limit exceeded at line 1 column 133");
  // A skipped value must still be valid JSON. The bracket after the stray comma is in column 9.
  auto broken = parse_file_manifest(R"({"x":[1,],"files":[]})");
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.message(), "trailing comma at line 1 column 9");
}

}  // namespace
}  // namespace zl
