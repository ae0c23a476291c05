/*
 * Puts argument checks and Windows-style result codes in front of the three virtual storage
 * operations. A subkey is split into lower-cased components before any storage is touched, and
 * value names are lower-cased too, so an implementation can compare plain strings. Reads fetch the
 * whole value first and only then judge its type and size. No state or lock is kept here, so
 * thread safety rests with the storage.
 */
#include "platform/registry.hpp"

#include <algorithm>
#include <cstring>

#include "platform/os_error.hpp"

namespace zl::platform {
namespace {

std::string lower_ascii(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

std::uint32_t flag_of(RegType type) {
  switch (type) {
    case RegType::none:
      return reg_flags::rt_reg_none;
    case RegType::sz:
      return reg_flags::rt_reg_sz;
    case RegType::expand_sz:
      return reg_flags::rt_reg_expand_sz;
    case RegType::binary:
      return reg_flags::rt_reg_binary;
    case RegType::dword:
      return reg_flags::rt_reg_dword;
    case RegType::multi_sz:
      return reg_flags::rt_reg_multi_sz;
    case RegType::qword:
      return reg_flags::rt_reg_qword;
  }
  return 0;  // any other stored type number passes only RRF_RT_ANY
}

// RegGetValueW hands out string values NUL-terminated even when they were
// stored without the terminator.
void terminate_string(RegValue& value) {
  if (value.type != RegType::sz && value.type != RegType::expand_sz) return;
  std::vector<std::uint8_t>& data = value.data;
  // An odd byte count is padded to whole UTF-16 units before the last unit is tested: 41 00 42
  // becomes 41 00 42 00, then gains two zero bytes, six in all.
  if (data.size() % 2 != 0) data.push_back(0);
  if (data.size() < 2 || data[data.size() - 1] != 0 || data[data.size() - 2] != 0) {
    data.push_back(0);
    data.push_back(0);
  }
}

}  // namespace

long RegistryStore::split(std::string_view subkey, KeyPath* key) {
  key->clear();
  if (subkey.empty()) return win32::kSuccess;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = subkey.find('\\', start);
    // At the last component end is npos, and substr clamps the oversized count to the rest of the
    // text. A leading, doubled or trailing separator yields an empty component and is rejected.
    const std::string_view component = subkey.substr(start, end - start);
    if (component.empty()) return win32::kInvalidParameter;
    key->push_back(lower_ascii(component));
    if (end == std::string_view::npos) return win32::kSuccess;
    start = end + 1;
  }
}

long RegistryStore::get_value(std::string_view subkey, std::string_view value_name,
                              std::uint32_t flags, RegType* type, void* data,
                              std::uint32_t* data_size) {
  if (data != nullptr && data_size == nullptr) return win32::kInvalidParameter;
  KeyPath key;
  if (long code = split(subkey, &key); code != win32::kSuccess) return code;
  RegValue value;
  if (long code = read_value(key, lower_ascii(value_name), &value); code != win32::kSuccess) {
    return code;
  }
  // With flags 0x12 (sz and dword), a stored dword maps to 0x10 and passes, while a binary value
  // maps to 0x08 and is refused. A refusal leaves the caller's outputs untouched.
  const std::uint32_t accepted =
      (flags & reg_flags::rt_any) == reg_flags::rt_any ? reg_flags::rt_any : flag_of(value.type);
  if ((flags & accepted) == 0) return win32::kUnsupportedType;
  terminate_string(value);

  const auto needed = static_cast<std::uint32_t>(value.data.size());
  if (type != nullptr) *type = value.type;
  if (data == nullptr) {
    if (data_size != nullptr) *data_size = needed;
    return win32::kSuccess;
  }
  // The capacity must be saved first, because the same variable then carries the needed size back,
  // even when the copy is refused.
  const std::uint32_t room = *data_size;
  *data_size = needed;
  if (room < needed) return win32::kMoreData;
  if (needed > 0) std::memcpy(data, value.data.data(), needed);
  return win32::kSuccess;
}

long RegistryStore::create_key(std::string_view subkey) {
  KeyPath key;
  if (long code = split(subkey, &key); code != win32::kSuccess) return code;
  return make_key(key);
}

long RegistryStore::set_value(std::string_view subkey, std::string_view value_name, RegType type,
                              const void* data, std::uint32_t data_size) {
  if (data == nullptr && data_size != 0) return win32::kInvalidParameter;
  KeyPath key;
  if (long code = split(subkey, &key); code != win32::kSuccess) return code;
  // The key is made before the write, so it remains even if storing the value then fails.
  if (long code = make_key(key); code != win32::kSuccess) return code;
  RegValue value{type, {}};
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  if (data_size > 0) value.data.assign(bytes, bytes + data_size);
  return write_value(key, lower_ascii(value_name), value);
}

}  // namespace zl::platform
