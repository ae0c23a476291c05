/*
 * Classifies a host setting purely by its text: a loopback origin passes through, and any other
 * string gets an https prefix without further checks.
 */
#include "config/host_origin.hpp"

#include <algorithm>
#include <cctype>

namespace zl::config {

bool is_loopback_origin(std::string_view setting) {
  constexpr std::string_view prefix = "http://127.0.0.1:";
  if (setting.substr(0, prefix.size()) != prefix) return false;
  const std::string_view port = setting.substr(prefix.size());
  // The explicit empty test matters because all_of is true for an empty range.
  return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

std::string host_origin(std::string_view setting) {
  if (is_loopback_origin(setting)) return std::string(setting);
  return "https://" + std::string(setting);
}

}  // namespace zl::config
