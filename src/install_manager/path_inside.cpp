/*
 * Splits a relative path at either separator and rebuilds it with "/" in a single pass, counting
 * depth so that a ".." at the top is refused.
 */
#include "install_manager/path_inside.hpp"

#include <string>

#include "install_manager/path_separator.hpp"

namespace zl::install {

std::optional<std::filesystem::path> path_inside_folder(std::string_view relative,
                                                        ParentSteps parents) {
  if (relative.find('\0') != std::string_view::npos) return std::nullopt;
  if (!relative.empty() && is_separator(relative.front())) return std::nullopt;
  if (relative.size() >= 2 && relative[1] == ':') return std::nullopt;
  std::string joined;
  int depth = 0;
  std::size_t start = 0;
  // An empty path, or one of only "." components, ends here as an empty path and not as a refusal.
  while (start <= relative.size()) {
    std::size_t end = start;
    while (end < relative.size() && !is_separator(relative[end])) ++end;
    const std::string_view component = relative.substr(start, end - start);
    start = end + 1;
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      if (parents == ParentSteps::refused || depth == 0) return std::nullopt;
      --depth;
    } else {
      ++depth;
    }
    // An accepted ".." is kept in the text, not resolved: "a/../b" takes the depth through 1, 0, 1
    // and stays "a/../b".
    if (!joined.empty()) joined.push_back('/');
    joined.append(component);
  }
  return std::filesystem::path(joined);
}

}  // namespace zl::install
