#pragma once
// creator_apply: a creator's application to the creator programme, posted
// to the backend's sign-up route with the held application key.

#include <optional>
#include <string>
#include <string_view>

#include "creator_api/backend_address.hpp"
#include "model/command_results.hpp"
#include "model/result.hpp"

namespace zl::creator {

// Trims the phone, trims the handle and drops its leading "@"s, checks both
// (present; phone at most 32 bytes, handle at most 64), takes the stored key
// and posts {full_name?, phone, tiktok_username} to {base}/api/signup/apply.php
// with an empty session token. The full name, when given and not blank, is
// trimmed and cut to 120 characters. Blocks; run it on a worker thread.
Result<CreatorResponse> creator_apply(const CreatorBackend& backend, std::string_view phone,
                                      std::string_view tiktok_username,
                                      const std::optional<std::string>& full_name);

}  // namespace zl::creator
