/*
 * Turns hotkey texts into a chord of modifier bits plus one key code, and checks the result, the
 * identity string and the error wording. Two texts for the same combination must share an
 * identity, so it can serve to spot duplicates. The last test ties the parser's key codes to those
 * the platform layer can grab.
 */
#include "keystrokes/accelerator.hpp"

#include <gtest/gtest.h>

#include <array>

namespace zl::keys {
namespace {

using namespace platform;

TEST(Accelerator, PageFormsAndAliasesParse) {
  struct Row {
    const char* text;
    std::uint8_t modifiers;
    const char* key_code;
  };
  // Names match in any letter case and spaces around a plus are dropped. CommandOrControl and its
  // short form become Control, Option becomes Alt and Meta becomes Super. "Option+-" splits at the
  // plus, which leaves the minus sign as the key. F24 shows that a key without modifiers is
  // accepted.
  constexpr std::array<Row, 14> rows{{
      {"Control+Alt+F9", kHotkeyControl | kHotkeyAlt, "F9"},
      {"Control+Shift+KeyA", kHotkeyControl | kHotkeyShift, "KeyA"},
      {"Control+Alt+PageUp", kHotkeyControl | kHotkeyAlt, "PageUp"},
      {"Alt+Super+Digit0", kHotkeyAlt | kHotkeySuper, "Digit0"},
      {"Control+Numpad5", kHotkeyControl, "Numpad5"},
      {"Control+ArrowUp", kHotkeyControl, "ArrowUp"},
      {"Control+Backquote", kHotkeyControl, "Backquote"},
      {"CommandOrControl+Shift+a", kHotkeyControl | kHotkeyShift, "KeyA"},
      {"ctrl+alt+f12", kHotkeyControl | kHotkeyAlt, "F12"},
      {"CmdOrCtrl + Up", kHotkeyControl, "ArrowUp"},
      {"Meta+Esc", kHotkeySuper, "Escape"},
      {"Option+-", kHotkeyAlt, "Minus"},
      {"Control+1", kHotkeyControl, "Digit1"},
      {"F24", 0, "F24"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    auto parsed = parse_accelerator(row.text);
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(parsed->chord.modifiers, row.modifiers);
    EXPECT_EQ(parsed->chord.key_code, row.key_code);
  }
}

TEST(Accelerator, IdentityIgnoresSpellingButNotTheCombination) {
  // The result is dereferenced unchecked, so pass only texts that parse.
  const auto id = [](const char* text) { return parse_accelerator(text)->identity; };
  EXPECT_EQ(id("Control+Alt+F9"), id("alt+CONTROL+f9"));
  EXPECT_EQ(id("Control+Alt+F9"), id("Ctrl+Option+F9"));
  EXPECT_EQ(id("Control+Shift+KeyA"), id("CommandOrControl+Shift+A"));
  // A repeated modifier counts once, and the short arrow name equals the long one.
  EXPECT_EQ(id("Control+Control+ArrowUp"), id("Control+Up"));
  EXPECT_NE(id("Control+Alt+F9"), id("Control+F9"));
  EXPECT_NE(id("Control+Alt+F9"), id("Control+Alt+F10"));
  EXPECT_NE(id("Super+KeyA"), id("Shift+KeyA"));
}

TEST(Accelerator, MalformedTextsFailWithTheirReason) {
  struct Row {
    const char* text;
    const char* error;
  };
  // The text is split at each plus, so "Control++F9" gives an empty middle part. A part that is no
  // known modifier is taken for a key name, which is why Hyper is reported as an unknown key.
  constexpr std::array<Row, 6> rows{{
      {"Control++F9", "the hotkey \"Control++F9\" has an empty part"},
      {"Control+", "the hotkey \"Control+\" has an empty part"},
      {"Control+A+B", "the hotkey \"Control+A+B\" names more than one key"},
      {"Control+Foo", "the hotkey \"Control+Foo\" names an unknown key \"Foo\""},
      {"Control+Alt", "the hotkey \"Control+Alt\" names no key, only modifiers"},
      {"Hyper+F1", "the hotkey \"Hyper+F1\" names an unknown key \"Hyper\""},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    auto parsed = parse_accelerator(row.text);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.message(), row.error);
  }
}

// Without this agreement a hotkey could parse and then fail when it is registered.
TEST(Accelerator, EveryParsedKeyCanBeGrabbed) {
  for (const auto& code : accelerator_key_codes()) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(hotkey_key_code_supported(code));
  }
}

}  // namespace
}  // namespace zl::keys
