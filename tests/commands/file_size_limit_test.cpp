// Under a file-size limit (ulimit -f) an install answers the write's failure
// instead of the process ending by SIGXFSZ.
#include <gtest/gtest.h>

#include <string>

#include "launcher_update/sha256_digest.hpp"
#include "platform/process.hpp"
#include "support/build_folder.hpp"
#include "support/download_server.hpp"
#include "support/temp_home.hpp"

namespace {

TEST(FileSizeLimitTest, an_install_past_the_limit_answers_file_too_large) {
  zl::test::TempHome home;
  const std::string body(3 << 20, 'q');  // below the segmented size: one stream
  zl::test::DownloadServer server(body);
  const std::string manifest =
      R"({"manifest":{"id":"g1","name":"Game g1","version":"1.0.0","executable":"game.sh",)"
      R"("download":{"url":")" +
      server.url("/pkg.zip") + R"(","size":)" + std::to_string(body.size()) + R"(,"sha256":")" +
      zl::update::sha256_hex(body) + R"("}}})";
  zl::platform::SpawnOptions options;
  options.program = "/bin/sh";
  // ulimit -f counts blocks of 1024 bytes: 2 MiB.
  options.args = {"-c", "ulimit -f 2048 && exec \"$0\" install_game \"$1\"",
                  (zl::test::build_folder() / "zolvex-invoke").string(), manifest};
  const auto run = zl::platform::run_process_captured(options);
  ASSERT_TRUE(run.ok()) << run.message();
  EXPECT_EQ(run->exit_code, 1) << run->out << run->err;
  EXPECT_NE(run->out.find("error cannot write download: File too large (os error 27)\n"),
            std::string::npos)
      << run->out;
}

}  // namespace
