#include "keystrokes/process_name.hpp"

#include <gtest/gtest.h>

#include <array>

#include "core/unicode_trim.hpp"

namespace zl::keys {
namespace {

struct Row {
  const char* input;
  const char* expected;
};

TEST(ProcessName, FileNameWithoutExeLowerCased) {
  constexpr std::array<Row, 9> rows{{
      {"C:\\Games\\Game.exe", "game"},
      {"C:\\Games\\GAME.EXE", "game"},
      {"C:\\Games\\Game.Exe", "game.exe"},  // a mixed-case extension stays
      {"/usr/games/Game.exe.exe", "game"},
      {"/opt/x/game.EXE.exe", "game"},      // ".exe" first, then ".EXE"
      {"/opt/x/game.exe.EXE", "game.exe"},  // the ".exe" before ".EXE" stays
      {"/usr/bin/notepad", "notepad"},
      {"plain", "plain"},
      {"/dir/", ""},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(process_name_from_path(row.input), row.expected);
  }
}

TEST(ProcessName, TargetIsTrimmedThenNormalised) {
  constexpr std::array<Row, 6> rows{{
      {"  Game.exe \t", "game"},
      {"GAME.EXE", "game"},
      {"Game.Exe", "game.exe"},
      {"\xC2\xA0game\xE3\x80\x80", "game"},  // no-break space, ideographic space
      {"   ", ""},
      {"", ""},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(normalise_target(row.input), row.expected);
  }
}

TEST(WhiteSpace, TrimsOnlyUnicodeWhiteSpaceAtTheEnds) {
  constexpr std::array<Row, 6> rows{{
      {" \n\r\tF9 ", "F9"},
      {"\xE2\x80\x83"
       "Control+F9"
       "\xE2\x80\xA8",
       "Control+F9"},  // em space, line separator
      {"a b", "a b"},
      {"\xE2\x80\x8B"
       "x",
       "\xE2\x80\x8B"
       "x"},               // zero-width space is not white space
      {"x\xC3", "x\xC3"},  // a broken sequence is kept
      {"\x85", "\x85"},    // a lone continuation byte is kept
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(core::trim_unicode_space(row.input), row.expected);
  }
}

}  // namespace
}  // namespace zl::keys
