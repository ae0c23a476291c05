#include "platform/known_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace zl::platform {
namespace {

std::filesystem::path env_path(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  return value;
}

std::filesystem::path home() {
  if (auto path = env_path("HOME"); !path.empty()) return path;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return {};
}

std::filesystem::path first_of(const char* primary, const char* xdg, const char* home_relative) {
  if (auto path = env_path(primary); !path.empty()) return path;
  if (xdg != nullptr) {
    if (auto path = env_path(xdg); !path.empty()) return path;
  }
  auto base = home();
  if (base.empty()) return {};
  return base / home_relative;
}

}  // namespace

std::filesystem::path roaming_app_data() {
  return first_of("APPDATA", "XDG_DATA_HOME", ".local/share");
}

std::filesystem::path local_app_data() {
  return first_of("LOCALAPPDATA", "XDG_STATE_HOME", ".local/state");
}

std::filesystem::path app_cache() { return first_of("XDG_CACHE_HOME", nullptr, ".cache"); }

std::filesystem::path user_config() { return first_of("XDG_CONFIG_HOME", nullptr, ".config"); }

}  // namespace zl::platform
