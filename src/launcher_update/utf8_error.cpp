/*
 * Puts the fault reported by utf8::first_fault into words; a fault at index 3 with good_bytes 1
 * reads "invalid utf-8 sequence of 1 bytes from index 3".
 */
#include "launcher_update/utf8_error.hpp"

#include "model/utf8.hpp"

namespace zl::update {

std::optional<std::string> first_utf8_error(std::string_view bytes) {
  const auto fault = utf8::first_fault(bytes);
  if (!fault) return std::nullopt;
  if (fault->incomplete) {
    return "incomplete utf-8 byte sequence from index " + std::to_string(fault->index);
  }
  return "invalid utf-8 sequence of " + std::to_string(fault->good_bytes) + " bytes from index " +
         std::to_string(fault->index);
}

}  // namespace zl::update
