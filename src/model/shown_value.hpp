#pragma once
// Outside values as they are repeated in sentences and log lines: never
// longer than kShownValueLength code points (a longer one is cut and ends in
// "…"), and in sentences with their control characters escaped, so that no
// input can make a sentence or a log line huge or break it apart.

#include <cstddef>
#include <string>
#include <string_view>

namespace zl {

inline constexpr std::size_t kShownValueLength = 200;

// The text cut to kShownValueLength code points, "…" added when it was cut.
std::string cut_value(std::string_view text);

// cut_value, then each control character (C0, DEL, C1) written as
// "\u{hex}" (tab, CR and LF as \t, \r, \n), so a value never breaks a
// sentence into lines or hides text behind terminal codes.
std::string shown_value(std::string_view text);

// True when the text holds a control character (C0, DEL, C1): such a text
// is no folder path a user chose (a NUL would cut it short for the system).
bool holds_control_character(std::string_view text);

}  // namespace zl
