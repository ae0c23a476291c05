/*
 * Looks up key names in the table used for key injection, one at a time and as whole combinations.
 * Lookups ignore letter case but otherwise need the exact name, and a failure quotes the name as
 * it was written.
 */
#include "keystrokes/key_table.hpp"

#include <gtest/gtest.h>

#include <array>

namespace zl::keys {
namespace {

TEST(KeyTable, NamesMapToStoredCodesIgnoringAsciiCase) {
  struct Row {
    const char* name;
    std::uint16_t code;
  };
  // The codes follow keyboard positions, not the names: 0 comes after 9, and F11 does not continue
  // from F1. The arrows carry the 0x80 bit for extended keys, so "right" is 0x4D stored as 0xCD.
  constexpr std::array<Row, 14> rows{{{"a", 0x1E},
                                      {"Z", 0x2C},
                                      {"0", 0x0B},
                                      {"9", 0x0A},
                                      {"F1", 0x3B},
                                      {"f11", 0x57},
                                      {"F12", 0x58},
                                      {"UP", 0xC8},
                                      {"right", 0xCD},
                                      {"Ctrl", 0x1D},
                                      {"alt", 0x38},
                                      {"Shift", 0x2A},
                                      {"Escape", 0x01},
                                      {"slash", 0x35}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto code = scan_code_for_key(row.name);
    ASSERT_TRUE(code.ok());
    EXPECT_EQ(*code, row.code);
  }
}

TEST(KeyTable, OtherNamesAreUnknownAndQuotedAsWritten) {
  // Spaces are not trimmed, and "control" and "PageUp" are unknown here although the accelerator
  // parser accepts them.
  constexpr std::array<const char*, 7> names{"control", "Win", "PageUp", " a", "a ", "", "F13"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto code = scan_code_for_key(name);
    ASSERT_FALSE(code.ok());
    EXPECT_EQ(code.message(), std::string("unknown key: ") + name);
  }
}

TEST(KeyTable, CollectKeepsOrderAndStopsAtTheFirstUnknownName) {
  auto codes = collect_scan_codes({"Ctrl", "Shift", "Z", "a", "A"});
  ASSERT_TRUE(codes.ok());
  // Repeated keys are kept: "a" and "A" both yield 0x1E.
  EXPECT_EQ(*codes, (std::vector<std::uint16_t>{0x1D, 0x2A, 0x2C, 0x1E, 0x1E}));

  // Two names are unknown, and only the first is reported.
  auto bad = collect_scan_codes({"ctrl", "Home", "bogus"});
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.message(), "unknown key: Home");
}

}  // namespace
}  // namespace zl::keys
