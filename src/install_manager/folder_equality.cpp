/*
 * Compares two folder texts by splitting each into a drive, a rooted flag and a list of
 * components, then comparing these parts.
 */
#include "install_manager/folder_equality.hpp"

#include <string>
#include <vector>

#include "install_manager/path_separator.hpp"

namespace zl::install {
namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The components are views into the text that was split, so a value must not outlive that text.
struct FolderParts {
  char drive = 0;       // upper-cased drive letter, 0 without a drive prefix
  bool rooted = false;  // a separator follows the prefix (or starts the path)
  std::vector<std::string_view> components;

  // All three members count: "C:games" and "C:/games" have equal components but differ in rooted.
  bool operator==(const FolderParts&) const = default;
};

// "c:\Games\.\Zolvex/" gives drive 'C', rooted, and the components Games and Zolvex. ".." is kept
// as an ordinary component, so "a/../b" does not equal "b".
FolderParts split_folder(std::string_view text) {
  FolderParts parts;
  if (text.size() >= 2 && is_ascii_letter(text[0]) && text[1] == ':') {
    parts.drive = ascii_upper(text[0]);
    text.remove_prefix(2);
  }
  parts.rooted = !text.empty() && is_separator(text.front());
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && is_separator(text[pos])) ++pos;
    std::size_t end = pos;
    while (end < text.size() && !is_separator(text[end])) ++end;
    const std::string_view component = text.substr(pos, end - pos);
    if (!component.empty() && component != ".") parts.components.push_back(component);
    pos = end;
  }
  return parts;
}

}  // namespace

bool same_folder(std::string_view a, std::string_view b) {
  return split_folder(a) == split_folder(b);
}

}  // namespace zl::install
