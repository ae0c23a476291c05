/*
 * Answers the creator commands with the JSON of the backend client's results. Sign-up and
 * forwarded requests share response_answer, while connect, status and disconnect answer with the
 * connection status, so the page reads one shape after each of those three.
 */
#include "commands/creator_arms.hpp"

#include "creator_api/creator_connection.hpp"
#include "creator_api/creator_forwarder.hpp"
#include "creator_api/creator_language.hpp"
#include "creator_api/creator_signup.hpp"
#include "model/command_results.hpp"

// The creator arms only forward to the creator backend client, over the
// build's backend address and the shared HTTP client.

namespace zl::commands {
namespace {

// Taken by value so that the response can be moved into the JSON. The error check must come first,
// as value() belongs to a successful result only.
Answer response_answer(Result<CreatorResponse> response) {
  if (!response.ok()) return response.error();
  return creator_response_json(std::move(response.value()));
}

}  // namespace

Answer creator_apply(const std::string& phone, const std::string& tiktok_username,
                     const std::optional<std::string>& full_name) {
  return response_answer(
      creator::creator_apply(creator::product_backend(), phone, tiktok_username, full_name));
}

Answer creator_request(const std::string& method, const std::string& path,
                       const std::optional<json::Value>& body) {
  return response_answer(creator::creator_request(creator::product_backend(), method, path, body));
}

Answer creator_connect(const std::string& phone, const std::string& session_token) {
  auto status = creator::creator_connect(creator::product_backend(), phone, session_token);
  if (!status.ok()) return status.error();
  return creator_status_json(std::move(status.value()));
}

// The creator:: prefix matters: without it the name would find this arm itself.
Answer creator_status() { return creator_status_json(creator::creator_status()); }

Answer creator_disconnect() { return creator_status_json(creator::creator_disconnect()); }

Answer creator_set_language(const std::string& lang) {
  creator::creator_set_language(lang);
  return answer_null();
}

}  // namespace zl::commands
