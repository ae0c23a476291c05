#pragma once
// The update-signing public key of the compiled-in configuration.

#include <string>

#include "model/result.hpp"

namespace zl::update {

// The text of "pubkey" in the plugin section "updater", read afresh on every
// call; "no updater pubkey in the app config" when the section or the key is
// missing or the value is not a JSON string.
Result<std::string> updater_pubkey();

}  // namespace zl::update
