#pragma once
// A temporary HOME with the library's folders and helpers to lay out game
// folders and read the logs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/log_writer.hpp"
#include "install_manager/library_location.hpp"
#include "model/installed_game.hpp"
#include "support/temp_home.hpp"

namespace zl::install::test_support {

namespace fs = std::filesystem;

class LibraryTest : public ::testing::Test {
 protected:
  fs::path app_data() const { return home_.path() / ".local/share/com.zolvex.larkspin"; }
  fs::path default_library() const { return app_data() / "games"; }
  fs::path history_file() const { return app_data() / "library-history.txt"; }

  static std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void write_text(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string log_text(const std::string& name) const { return read_text(core::logs_dir() / name); }
  // True when the log holds a line whose message is exactly `message`.
  bool logged(const std::string& name, const std::string& message) const {
    return log_text(name).find(
               core::log_line(0, message).substr(std::string(R"({"ts":0,)").size())) !=
           std::string::npos;
  }

  static InstalledGame record(const std::string& id, const fs::path& folder, std::uint64_t size = 0,
                              const std::string& executable = "game.sh") {
    InstalledGame game;
    game.id = id;
    game.name = "Game " + id;
    game.version = "1.0.0";
    game.executable = executable;
    game.install_path = folder.string();
    game.size_on_disk = size;
    game.installed_at = "1700000000";
    return game;
  }
  // A game folder with its installed.json (and the executable file when asked).
  static void install(const fs::path& folder, const InstalledGame& game,
                      bool with_executable = true) {
    fs::create_directories(folder);
    write_text(folder / "installed.json", write_installed_record_json(game));
    if (with_executable) write_text(folder / game.executable, "#!/bin/sh\nexit 0\n");
  }

  test::TempHome home_;
};

}  // namespace zl::install::test_support
