#include "launcher_update/updater_pubkey.hpp"

#include <gtest/gtest.h>

#include "launcher_update/base64_text.hpp"
#include "launcher_update/minisign.hpp"

namespace {

// A build whose key setting is no minisign public key would refuse every
// update only after downloading it.
TEST(UpdaterPubkeyTest, TheBuildsKeyIsAMinisignPublicKey) {
  auto key = zl::update::updater_pubkey();
  ASSERT_TRUE(key.ok()) << key.message();
  auto file = zl::update::decode_base64_text(*key);
  ASSERT_TRUE(file.ok()) << file.message();
  auto decoded = zl::update::decode_minisign_public_key(*file);
  EXPECT_TRUE(decoded.ok()) << decoded.message();
}

}  // namespace
