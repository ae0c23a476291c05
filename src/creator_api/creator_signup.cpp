/*
 * Builds the sign-up call, which does not go through the route table, and posts it with
 * creator_send. It needs an earlier connect that obtained a key. The fields are checked before the
 * key is looked up, so a bad field is reported even when there is no key.
 */
#include "creator_api/creator_signup.hpp"

#include "core/unicode_trim.hpp"
#include "creator_api/creator_connection.hpp"
#include "creator_api/creator_sender.hpp"
#include "model/utf8.hpp"

namespace zl::creator {
namespace {

constexpr std::size_t kMaxPhoneBytes = 32;
constexpr std::size_t kMaxHandleBytes = 64;
constexpr std::size_t kMaxFullNameCharacters = 120;

// The first `count` Unicode scalar values of UTF-8 text.
std::string first_characters(std::string_view text, std::size_t count) {
  // Each decode moves pos past one scalar value, so the cut does not fall inside a multi-byte
  // character: "é" written as one scalar value takes two bytes but counts once.
  std::size_t pos = 0;
  for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken) {
    utf8::decode(text, pos);
  }
  return std::string(text.substr(0, pos));
}

}  // namespace

Result<CreatorResponse> creator_apply(const CreatorBackend& backend, std::string_view phone,
                                      std::string_view tiktok_username,
                                      const std::optional<std::string>& full_name) {
  const std::string_view trimmed_phone = core::trim_unicode_space(phone);
  std::string_view handle = core::trim_unicode_space(tiktok_username);
  while (handle.starts_with('@')) handle.remove_prefix(1);
  // Tested after trimming and stripping, so " @name" is accepted as "name" while "@@" counts as a
  // missing handle.
  if (handle.empty() || trimmed_phone.empty()) {
    return fail("a phone number and a TikTok handle are both needed");
  }
  // These limits count bytes, unlike the full name's, which counts characters.
  if (trimmed_phone.size() > kMaxPhoneBytes || handle.size() > kMaxHandleBytes) {
    return fail("that is longer than either field can be");
  }
  auto key = stored_application_key();
  if (!key.ok()) return key.error();

  json::Object body;
  body.emplace("phone", json::Value(trimmed_phone));
  body.emplace("tiktok_username", json::Value(handle));
  if (full_name) {
    // A name of white space alone leaves the field out instead of sending an empty one.
    const std::string_view name = core::trim_unicode_space(*full_name);
    if (!name.empty()) {
      body.emplace("full_name", json::Value(first_characters(name, kMaxFullNameCharacters)));
    }
  }
  CreatorRequest request{"POST", std::string(backend.base_address) + "/api/signup/apply.php",
                         std::move(key.value()), "", json::Value(std::move(body))};
  return creator_send(backend, request);
}

}  // namespace zl::creator
