#pragma once
// The phone-number rule of the creator connection.

#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::creator {

inline constexpr std::string_view kNotAPhoneNumber = "that is not a phone number this app can use";

// The phone trimmed of Unicode white space, when what follows one optional
// leading "+" is 7 to 20 ASCII digits; else kNotAPhoneNumber.
Result<std::string> validate_phone(std::string_view text);

}  // namespace zl::creator
