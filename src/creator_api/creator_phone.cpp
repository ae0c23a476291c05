/*
 * Places the creator's phone where a call can carry it, in the JSON body or in the query.
 */
#include "creator_api/creator_phone.hpp"

namespace zl::creator {

std::string percent_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      out += c;
      continue;
    }
    // Made unsigned so that a byte above 0x7F cannot give a negative index. For "+", 0x2B splits
    // into 2 and 11, giving "%2B".
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
  return out;
}

void attach_creator_phone(std::string_view method, std::vector<QueryPair>& query,
                          std::optional<json::Value>& body, std::string_view phone) {
  if (body && body->is_object()) {
    // Replaces a "phone" that is already there, where emplace would keep the old value.
    body->as_object().insert_or_assign("phone", json::Value(phone));
  } else if (!body && method == "POST") {
    json::Object only_phone;
    only_phone.emplace("phone", json::Value(phone));
    body = json::Value(std::move(only_phone));
  } else if (!body) {
    query.push_back({"phone", percent_encode(phone)});
  }
}

}  // namespace zl::creator
