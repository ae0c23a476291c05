// Every caller of the one UTF-8 decoder answers malformed bytes the same way:
// a truncated sequence, an overlong form, a bad continuation byte and a lone
// surrogate are never read as a character.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/path_text.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/library_registry.hpp"
#include "platform/registry.fake.hpp"

namespace zl::install {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

struct Malformed {
  const char* name;
  std::string bytes;
  std::string lossy;  // as path text shows it: one U+FFFD per byte that starts no character
};

std::array<Malformed, 6> malformed_rows() {
  return {{
      {"truncated three-byte sequence", "\xE2\x82", kFffd + kFffd},
      {"overlong two-byte space", "\xC0\xA0", kFffd + kFffd},
      {"overlong three-byte space", "\xE0\x80\xA0", kFffd + kFffd + kFffd},
      {"bad continuation byte", "\xE2\x28\xA1", kFffd + "(" + kFffd},
      {"lone surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
  }};
}

TEST(MalformedUtf8, PathTextReplacesEachByteThatStartsNoCharacter) {
  for (const Malformed& row : malformed_rows()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(core::lossy_utf8("a" + row.bytes + "b"), "a" + row.lossy + "b");
  }
}

// The trim takes real white space only: an overlong form of a space is not
// one, and nothing malformed is cut into.
TEST(MalformedUtf8, TrimKeepsMalformedBytesAtBothEnds) {
  for (const Malformed& row : malformed_rows()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(core::trim_unicode_space(" \u3000" + row.bytes + "\u00A0 "), row.bytes);
    EXPECT_EQ(core::trim_unicode_space(row.bytes), row.bytes);
  }
}

TEST(MalformedUtf8, TheStoredLibraryPathHoldsReplacementCharacters) {
  platform::FakeRegistryStore store;
  platform::ScopedOverride<platform::RegistryStore> installed(store);
  for (const Malformed& row : malformed_rows()) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(save_library_path("/games/" + row.bytes + "/x"));
    EXPECT_EQ(read_library_path(), "/games/" + row.lossy + "/x");
  }
}

}  // namespace
}  // namespace zl::install
