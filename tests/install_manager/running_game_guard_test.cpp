// A game that runs from its folder is neither uninstalled, moved nor
// replaced under itself, whatever its program's file name.
#include <chrono>
#include <thread>

#include "install_manager/file_in_use.hpp"
#include "install_manager/move_installed_game.hpp"
#include "install_manager/uninstall_game.hpp"
#include "library_fixture.hpp"
#include "platform/process.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class RunningGameGuardTest : public test_support::LibraryTest {
 public:
  RunningGameGuardTest() { install(game_folder(), record("g1", game_folder(), 0, "bin/game")); }
  // Ends a child left over when a fatal failure cuts the test short, and waits for it so that no
  // zombie remains.
  ~RunningGameGuardTest() override {
    if (child_.valid()) {
      (void)child_.kill();
      (void)child_.wait();
    }
  }
  fs::path game_folder() const { return default_library() / "g1"; }

  // Starts `program` with `env` and waits until the system shows it
  // running `needle` (its program or a mapped file).
  void start(const fs::path& program, std::map<std::string, std::string> env,
             const fs::path& needle) {
    platform::SpawnOptions options;
    options.program = program;
    options.args = {"30"};
    options.env_additions = std::move(env);
    auto child = platform::spawn_process(options);
    ASSERT_TRUE(child.ok()) << child.message();
    // Stored before the wait below, so the destructor can still end the child if it never shows
    // up.
    child_ = std::move(*child);
    const std::string pid = std::to_string(child_.pid());
    // A successful spawn does not mean that the program or library is mapped yet, and a guard
    // asked too early would see nothing. Polls 250 times at 20 ms, about 5 seconds.
    for (int i = 0; i < 250; ++i) {
      std::error_code ec;
      if (fs::read_symlink("/proc/" + pid + "/exe", ec) == needle ||
          read_text("/proc/" + pid + "/maps").find(needle.string()) != std::string::npos)
        return;
      std::this_thread::sleep_for(20ms);
    }
    // Returns from this helper only, so the caller has to check for the failure itself.
    FAIL() << needle << " never ran";
  }

  platform::ChildProcess child_;
};

TEST_F(RunningGameGuardTest, a_game_running_from_its_folder_is_left_where_it_is) {
  struct Row {
    std::string name;
    std::function<void(RunningGameGuardTest&)> run;
    std::string file_in_use;
  };
  const std::vector<Row> rows{
      {"a native program without .exe",
       [](RunningGameGuardTest& t) {
         // A copy of sleep takes the place of the game's program, giving a real process whose file
         // lies in the folder and has no .exe ending.
         fs::copy_file("/bin/sleep", t.game_folder() / "bin/game",
                       fs::copy_options::overwrite_existing);
         t.start(t.game_folder() / "bin/game", {}, t.game_folder() / "bin/game");
       },
       "game"},
      {"a library it mapped",
       [](RunningGameGuardTest& t) {
         // Here the program itself lies outside the game folder; the preloaded library is the only
         // file in use inside it.
         const fs::path library = t.game_folder() / "lib/libhelper.so";
         fs::create_directories(library.parent_path());
         fs::copy_file("/lib/x86_64-linux-gnu/libdl.so.2", library);
         t.start("/bin/sleep", {{"LD_PRELOAD", library.string()}}, library);
       },
       "libhelper.so"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    row.run(*this);
    if (HasFatalFailure()) return;

    EXPECT_EQ(uninstall_game("g1").message(), "Close Game g1 before uninstalling it.");
    EXPECT_EQ(move_installed_game("g1", (home_.path() / "elsewhere").string()).message(),
              "Close Game g1 before moving it.");
    // Reports the bare file name, not the path.
    EXPECT_EQ(find_locked_binary(game_folder()), row.file_in_use);
    EXPECT_TRUE(fs::exists(game_folder() / "installed.json"));
    EXPECT_FALSE(fs::exists(home_.path() / "elsewhere" / "g1"));

    (void)child_.kill();
    (void)child_.wait();
    // Clears the handle so that the destructor does not act on a finished process. The same folder
    // must then count as free, since the next row and the final uninstall depend on it.
    child_ = {};
    EXPECT_EQ(find_locked_binary(game_folder()), std::nullopt);
  }
  // Succeeds only now that nothing runs, which also shows that the refusals left the install
  // usable.
  EXPECT_TRUE(uninstall_game("g1").ok());
  EXPECT_FALSE(fs::exists(game_folder()));
}

}  // namespace
}  // namespace zl::install
