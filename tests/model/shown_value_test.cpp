/*
 * Checks two ways of preparing a value for display: cut_value limits its length, and shown_value
 * limits it and also escapes control characters.
 */
#include "model/shown_value.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zl {
namespace {

TEST(ShownValue, LongValuesAreCutAndControlCharactersEscaped) {
  const std::string long_ascii(16 << 20, 'a');
  std::string long_wide;
  // This makes 600 bytes but 300 characters, so the cut after 200 characters falls at byte 400.
  for (int i = 0; i < 300; ++i) long_wide += "\xc3\xa9";  // é, two bytes each
  struct Row {
    const char* name;
    std::string in;
    std::string cut;
    std::string shown;
  };
  // Exactly 200 characters pass unchanged; the 201st is replaced by an ellipsis. The NUL row
  // passes a length of 4, since the literal would otherwise end after "v1".
  const Row rows[] = {
      {"short", "racer.2", "racer.2", "racer.2"},
      {"exactly 200", std::string(200, 'x'), std::string(200, 'x'), std::string(200, 'x')},
      {"201", std::string(201, 'x'), std::string(200, 'x') + "\u2026",
       std::string(200, 'x') + "\u2026"},
      {"16 MiB", long_ascii, std::string(200, 'a') + "\u2026", std::string(200, 'a') + "\u2026"},
      {"cut by characters, not bytes", long_wide, long_wide.substr(0, 400) + "\u2026",
       long_wide.substr(0, 400) + "\u2026"},
      {"controls", "a\nb\tc\rd\x1b[2Je\x7f", "a\nb\tc\rd\x1b[2Je\x7f",
       "a\\nb\\tc\\rd\\u{1b}[2Je\\u{7f}"},
      {"NUL", std::string("v1\0x", 4), std::string("v1\0x", 4), "v1\\u{0}x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(cut_value(row.in), row.cut);
    EXPECT_EQ(shown_value(row.in), row.shown);
  }
}

}  // namespace
}  // namespace zl
