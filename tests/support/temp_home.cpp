/*
 * Gives a test its own home folder and puts the environment back afterwards. Every change goes
 * through remember, which saves a variable's first value in saved_; the destructor replays that
 * list and then deletes the folder.
 */
#include "support/temp_home.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace zl::test {
namespace {

constexpr const char* kIsolatedVariables[] = {
    "APPDATA",        "LOCALAPPDATA",   "XDG_DATA_HOME",
    "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
};

}  // namespace

TempHome::TempHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zl-home-XXXXXX").string();
  // mkdtemp replaces the X characters inside pattern itself, so afterwards the string holds the
  // real folder name.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a temporary HOME");
  path_ = pattern;
  set_env("HOME", path_.string());
  for (const char* name : kIsolatedVariables) unset_env(name);
}

TempHome::~TempHome() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    // An empty optional means the variable was unset before, which is not the same as set to an
    // empty string.
    if (it->second) {
      setenv(it->first.c_str(), it->second->c_str(), 1);
    } else {
      unsetenv(it->first.c_str());
    }
  }
  std::error_code ignored;
  // Emptying the folder needs owner rights on it, which a test may have removed; the error code
  // keeps the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempHome::remember(const std::string& name) {
  const bool known = std::any_of(saved_.begin(), saved_.end(),
                                 [&](const auto& entry) { return entry.first == name; });
  // Only the first call sees the value from before this object; a later one would save a value set
  // here.
  if (known) return;
  const char* old = std::getenv(name.c_str());
  saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
}

void TempHome::set_env(const std::string& name, const std::string& value) {
  remember(name);
  setenv(name.c_str(), value.c_str(), 1);
}

void TempHome::unset_env(const std::string& name) {
  remember(name);
  unsetenv(name.c_str());
}

}  // namespace zl::test
