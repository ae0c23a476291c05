#pragma once
// The language sent to the creator backend as Accept-Language (held in
// CREATOR_LANGUAGE, initially "en"). Safe from any thread.

#include <string>
#include <string_view>

namespace zl::creator {

// Stores `lang` when it is exactly "en", "ar", "tr", "es", "ru" or "pt" (byte
// for byte);
// any other value, and a broken lock, leave the language unchanged.
void creator_set_language(std::string_view lang);

// A copy of the stored language; "en" when its lock is broken.
std::string current_language();

}  // namespace zl::creator
