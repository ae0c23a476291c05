#pragma once
// TempHome: points HOME at a fresh temporary folder and unsets APPDATA,
// LOCALAPPDATA and the XDG_* folder variables for the life of the object;
// the destructor restores every variable and removes the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zl::test {

class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Sets another environment variable for the life of this object (restored after).
  void set_env(const std::string& name, const std::string& value);
  void unset_env(const std::string& name);

 private:
  void remember(const std::string& name);

  std::filesystem::path path_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace zl::test
