// Faults injected on the install's own file I/O (a full disk while
// unpacking, an I/O error while the LIVE settings are carried over or while
// the package is hashed): each install ends with its error sentence, leaves
// the old install as it was and only the temporaries its failure keeps.

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <string>

#include "install_fixture.hpp"
#include "install_manager/install_game.hpp"
#include "install_manager/install_temporaries.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "platform/file_ops.fake.hpp"
#include "support/download_server.hpp"
#include "support/zip_fixture.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using platform::FakeFileOps;
using test_support::InstallTest;

class InstallFaultTest : public InstallTest {
 protected:
  fs::path game_folder() { return library() / "g1"; }
};

TEST_F(InstallFaultTest, FileFaultsKeepTheOldInstall) {
  struct Row {
    const char* name;
    FakeFileOps::Op op;
    const char* path_part;
    int n;
    int errno_value;
    std::string message;
    bool download_kept;
    bool unpacked_kept;  // a refused swap removes its unpacked folder at once
  };
  const std::array<Row, 4> rows{{
      {"disk full in the middle of the unpacking", FakeFileOps::Op::write_all, ".g1.new/", 3,
       ENOSPC, "extract failed: No space left on device (os error 28)", true, true},
      {"I/O error reading the LIVE settings", FakeFileOps::Op::read, "g1/zolvex-live-config.json",
       1, EIO, "cannot carry the LIVE settings over: Input/output error (os error 5)", false,
       false},
      {"disk full writing the LIVE settings into the new folder", FakeFileOps::Op::write_all,
       ".g1.new/zolvex-live-config.json", 1, ENOSPC,
       "cannot carry the LIVE settings over: No space left on device (os error 28)", false, false},
      // The single stream is hashed as it downloads, so the first read of
      // the package is the unpacking's.
      {"I/O error opening the package for unpacking", FakeFileOps::Op::open_read, ".g1.download", 1,
       EIO, "cannot read download: Input/output error (os error 5)", true, true},
  }};
  test::DownloadServer server(test::make_zip({{"game.sh", "#!/bin/sh\nexit 0\n"},
                                              {"data/", ""},
                                              {"data/a.txt", "new a"},
                                              {"data/b.txt", "new b"},
                                              {"data/c.txt", "new c"}}));
  const std::string old_record = write_installed_record_json(record("g1", game_folder()));
  const InstallTemporaries temporaries = install_temporaries(library(), "g1");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(library());
    install(game_folder(), record("g1", game_folder()));
    write_text(game_folder() / "old.txt", "old install");
    write_text(game_folder() / "zolvex-live-config.json", "{\"mine\":true}");

    FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> override_files(files);
    files.fail_on_path(row.op, row.path_part, row.n, row.errno_value);
    auto installed = install_game(manifest(
        "g1", server.url("/pkg.zip"), update::sha256_hex(server.body()), server.body().size()));
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(installed.message(), row.message);

    EXPECT_EQ(read_text(game_folder() / "installed.json"), old_record);
    EXPECT_EQ(read_text(game_folder() / "old.txt"), "old install");
    EXPECT_EQ(read_text(game_folder() / "zolvex-live-config.json"), "{\"mine\":true}");
    EXPECT_FALSE(fs::exists(game_folder() / "data"));
    EXPECT_EQ(fs::exists(temporaries.download), row.download_kept);
    EXPECT_EQ(fs::exists(temporaries.unpacked), row.unpacked_kept);
    EXPECT_FALSE(fs::exists(temporaries.old));
    EXPECT_FALSE(fs::exists(temporaries.parts));
  }
}

}  // namespace
}  // namespace zl::install
