/*
 * Pins the JSON forms of an installed game record: the indented record, the compact object and the
 * compact list, compared byte for byte. The same records are then read back through
 * parse_installed_game, which works on the text itself and so reports a line and column with its
 * errors. The sample record and a default one feed both directions, which ties writer and reader
 * together.
 */
#include "model/installed_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "golden_file.hpp"

namespace zl {
namespace {

// The name mixes characters that JSON must escape (quote, backslash, tab, byte 0x01) with ones
// that may stay raw (slash, 0x7f, a two-byte é). The size is the largest u64, which a detour
// through double would round.
InstalledGame sample() {
  return InstalledGame{"zolvex-racer",  "Q\"B\\T\tC\x01/\x7f\xc3\xa9", "1.2.0",
                       "bin/Racer.exe", "/home/u/Games/zolvex-racer",  18446744073709551615u,
                       "1797253200"};
}

TEST(InstalledGame, PrettyFormIsByteExact) {
  const std::string text = write_installed_record_json(sample());
  EXPECT_EQ(text, test::golden("installed.json"));
  // The record ends at its brace without a final newline. Its 8 newlines are one after the opening
  // brace and one after each of the 7 fields.
  EXPECT_EQ(text.back(), '}');
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8);
}

TEST(InstalledGame, CompactFormsAreByteExact) {
  EXPECT_EQ(installed_games_json({sample(), InstalledGame{}}), test::golden("installed_list.json"));
  EXPECT_EQ(installed_games_json({}), "[]");
  EXPECT_EQ(
      installed_game_result_json(InstalledGame{}),
      R"({"id":"","name":"","version":"","executable":"","install_path":"","size_on_disk":0,"installed_at":""})");
}

TEST(InstalledGame, ReadsBackWhatItWrites) {
  for (const auto& game : {sample(), InstalledGame{}}) {
    const std::string pretty = write_installed_record_json(game);
    // White space before or after the record must not matter, including a newline or CRLF at the
    // end.
    for (const std::string& text :
         {pretty, pretty + "\n", pretty + "  \r\n\t", std::string("\n ") + pretty}) {
      auto read = parse_installed_game(text);
      ASSERT_TRUE(read.ok()) << read.message();
      EXPECT_EQ(*read, game);
    }
    std::string compact;
    installed_game_to_json(game, compact);
    auto read = parse_installed_game(compact);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(*read, game);
  }
}

TEST(InstalledGame, OtherAcceptedForms) {
  // Three spellings of one record: fields in reverse order, unknown keys mixed in, and a plain
  // array in field order. The unknown key "extra" may even repeat, and "ID" counts as unknown
  // because key names are case-sensitive.
  const InstalledGame expected{"a", "b", "1", "e", "/p", 5, "x"};
  const std::array<const char*, 3> texts{
      R"({"installed_at":"x","size_on_disk":5,"install_path":"/p","executable":"e","version":"1","name":"b","id":"a"})",
      R"({"id":"a","extra":{"deep":[1,{"x":null}]},"name":"b","version":"1","executable":"e","install_path":"/p",
          "size_on_disk":5,"installed_at":"x","extra":[true],"ID":1})",
      R"(["a","b","1","e","/p",5,"x"])",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    auto read = parse_installed_game(text);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(*read, expected);
  }
}

TEST(InstalledGame, ReaderErrors) {
  const std::string rest = R"("name":"b","version":"1","executable":"e","install_path":"/p")";
  struct Row {
    const char* name;
    std::string text;
    const char* expected;
  };
  // Columns count from 1 and point at the last byte taken in when the error arose. In the
  // duplicate row the second "id" ends at column 14, so its value isn't reached. In the
  // missing-field row the closing brace is byte 31 but the error says 30, the end of the last
  // value. Of several missing fields, the first in record order is named, here `id`.
  const std::array<Row, 14> rows{{
      {"empty", "", "EOF while parsing a value at line 1 column 0"},
      {"duplicate known key", R"({"id":"a","id":"b"})", "duplicate field `id` at line 1 column 14"},
      {"installed_at as number", R"({"id":"a",)" + rest + R"(,"size_on_disk":5,"installed_at":1})",
       "invalid type: integer `1`, expected a string at line 1 column 105"},
      {"size negative", R"({"size_on_disk":-1})",
       "invalid value: integer `-1`, expected u64 at line 1 column 18"},
      {"size fraction", R"({"size_on_disk":1.5})",
       "invalid type: floating point `1.5`, expected u64 at line 1 column 19"},
      {"size text", R"({"size_on_disk":"5"})",
       "invalid type: string \"5\", expected u64 at line 1 column 19"},
      {"missing first in field order", R"({"installed_at":"x","name":"b"})",
       "missing field `id` at line 1 column 30"},
      {"six elements", R"(["a","b","1","e","/p",5])",
       "invalid length 6, expected struct InstalledGame with 7 elements at line 1 column 23"},
      {"eight elements", R"(["a","b","1","e","/p",5,"x",1])",
       "trailing characters at line 1 column 29"},
      {"trailing comma", R"(["a","b","1","e","/p",5,"x",])", "trailing comma at line 1 column 29"},
      {"second value", R"(["a","b","1","e","/p",5,"x"] {})",
       "trailing characters at line 1 column 30"},
      {"not a record", "true",
       "invalid type: boolean `true`, expected struct InstalledGame at line 1 column 4"},
      {"byte order mark", "\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {"multi-line position", "{\n  \"id\": 7\n}",
       "invalid type: integer `7`, expected a string at line 2 column 9"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto read = parse_installed_game(row.text);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.message(), row.expected);
  }
}

TEST(InstalledGame, FieldNumbers) {
  // Numbers follow the record's field order from 1 to 7, which leaves 0 to mean an unknown name.
  EXPECT_EQ(visit_installed_game_field("id"), 1u);
  EXPECT_EQ(visit_installed_game_field("installed_at"), 7u);
  EXPECT_EQ(visit_installed_game_field("Id"), 0u);
  EXPECT_EQ(installed_game_expecting(), "struct InstalledGame");
}

}  // namespace
}  // namespace zl
