/*
 * Counts digits on a view without the plus but answers the trimmed text with it: " +1234567 "
 * gives "+1234567", while "+123456" fails with six digits and "++1234567" on its second plus.
 */
#include "creator_api/phone_rule.hpp"

#include <algorithm>

#include "core/unicode_trim.hpp"

namespace zl::creator {

Result<std::string> validate_phone(std::string_view text) {
  const std::string_view trimmed = core::trim_unicode_space(text);
  std::string_view digits = trimmed;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  const bool all_digits =
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits.size() < 7 || digits.size() > 20 || !all_digits) {
    return fail(std::string(kNotAPhoneNumber));
  }
  return std::string(trimmed);
}

}  // namespace zl::creator
