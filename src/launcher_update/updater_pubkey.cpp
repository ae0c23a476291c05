/*
 * Looks up the updater's public key in the plugin configuration and returns its text undecoded, so
 * malformed Base64 only shows when a signature is checked.
 */
#include "launcher_update/updater_pubkey.hpp"

#include "config/app_context.hpp"

namespace zl::update {

Result<std::string> updater_pubkey() {
  const json::Value section = config::plugin_config("updater");
  const json::Value* key = section.is_object() ? section.find("pubkey") : nullptr;
  if (key == nullptr || !key->is_string()) return fail("no updater pubkey in the app config");
  return key->as_string();
}

}  // namespace zl::update
