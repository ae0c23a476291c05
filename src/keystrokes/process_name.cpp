/*
 * Brings an executable path and a page's target to the same lower-case form through one shared
 * helper, so that the two can be compared as plain strings.
 */
#include "keystrokes/process_name.hpp"

#include "core/unicode_trim.hpp"

namespace zl::keys {
namespace {

std::string strip_extension_and_lower(std::string_view name) {
  // The order counts: "a.EXE.exe" loses both endings, while "a.exe.EXE" loses only the last and
  // stays "a.exe".
  for (std::string_view suffix : {std::string_view(".exe"), std::string_view(".EXE")}) {
    while (name.ends_with(suffix)) name.remove_suffix(suffix.size());
  }
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::string process_name_from_path(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return strip_extension_and_lower(path);
}

std::string normalise_target(std::string_view target) {
  return strip_extension_and_lower(core::trim_unicode_space(target));
}

}  // namespace zl::keys
