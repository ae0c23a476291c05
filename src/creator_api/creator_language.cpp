/*
 * Guards the backend language with a lock: setting it accepts only a fixed list of codes, and
 * reading it returns a copy, so callers hold no reference into the locked string.
 */
#include "creator_api/creator_language.hpp"

#include <algorithm>
#include <array>

#include "creator_api/creator_state.hpp"

namespace zl::creator {
namespace {

constexpr std::array<std::string_view, 6> kAcceptedLanguages = {"en", "ar", "tr", "es", "ru", "pt"};

}  // namespace

void creator_set_language(std::string_view lang) {
  if (std::find(kAcceptedLanguages.begin(), kAcceptedLanguages.end(), lang) ==
      kAcceptedLanguages.end()) {
    return;
  }
  if (auto guard = CREATOR_LANGUAGE().lock_unless_broken()) **guard = std::string(lang);
}

std::string current_language() {
  if (auto guard = CREATOR_LANGUAGE().lock_unless_broken()) return **guard;
  return "en";
}

}  // namespace zl::creator
