#pragma once
// The current user's registry values (HKEY_CURRENT_USER), shaped on
// RegGetValueW, RegCreateKeyExW and RegSetValueExW: values are typed raw
// bytes exactly as Windows returns them (REG_SZ is UTF-16LE with its NUL
// terminator, REG_DWORD four little-endian bytes) and every call answers 0 or
// a Win32 error code (2 missing key or value, 5 access denied, 234 buffer too
// small, 1630 wrong type, ...), so callers decode and word messages as they
// would on Windows.
//
// Key paths use "\" between components ("Software\Zolvex\Larkspin"); key and
// value names compare without regard to ASCII letter case. Environment
// references in REG_EXPAND_SZ are not expanded. Safe from any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zl::platform {

// Registry value types, numbered as Windows numbers them.
enum class RegType : std::uint32_t {
  none = 0,
  sz = 1,
  expand_sz = 2,
  binary = 3,
  dword = 4,
  multi_sz = 7,
  qword = 11,
};

// RegGetValueW's RRF_RT_* flags: the value types a read accepts.
namespace reg_flags {
inline constexpr std::uint32_t rt_reg_none = 0x00000001;
inline constexpr std::uint32_t rt_reg_sz = 0x00000002;
inline constexpr std::uint32_t rt_reg_expand_sz = 0x00000004;
inline constexpr std::uint32_t rt_reg_binary = 0x00000008;
inline constexpr std::uint32_t rt_reg_dword = 0x00000010;
inline constexpr std::uint32_t rt_reg_multi_sz = 0x00000020;
inline constexpr std::uint32_t rt_reg_qword = 0x00000040;
inline constexpr std::uint32_t rt_any = 0x0000ffff;
}  // namespace reg_flags

// A value as it is stored.
struct RegValue {
  RegType type = RegType::none;
  std::vector<std::uint8_t> data;
};

// The calls, with the Windows semantics; the storage underneath is the
// implementation's.
class RegistryStore {
 public:
  virtual ~RegistryStore() = default;

  // RegGetValueW(HKEY_CURRENT_USER, subkey, value_name, flags, type, data, data_size).
  // With data null and data_size set: stores the size the value needs and
  // answers 0. With data set: copies the value when *data_size is large
  // enough, else answers 234 (ERROR_MORE_DATA); *data_size then holds the
  // size needed. A value whose type is not among `flags` answers 1630. String
  // values (REG_SZ, REG_EXPAND_SZ) are given a NUL terminator when stored
  // without one. `type`, `data` and `data_size` may each be null.
  long get_value(std::string_view subkey, std::string_view value_name, std::uint32_t flags,
                 RegType* type, void* data, std::uint32_t* data_size);

  // RegCreateKeyExW(HKEY_CURRENT_USER, subkey, ..., KEY_SET_VALUE) followed by
  // RegCloseKey: creates the key and its missing parents; 0 when it exists.
  long create_key(std::string_view subkey);

  // RegSetValueExW on the key `subkey` (created with its parents when
  // missing): stores `data_size` bytes of `data` under `value_name` with
  // `type`, replacing an older value whole.
  long set_value(std::string_view subkey, std::string_view value_name, RegType type,
                 const void* data, std::uint32_t data_size);

 protected:
  // A key path split into components, each lower-cased (ASCII); empty for
  // HKEY_CURRENT_USER itself.
  using KeyPath = std::vector<std::string>;

  // The storage: 0 or a Win32 code. `name` is lower-cased (ASCII).
  virtual long read_value(const KeyPath& key, const std::string& name, RegValue* value) = 0;
  virtual long make_key(const KeyPath& key) = 0;
  virtual long write_value(const KeyPath& key, const std::string& name, const RegValue& value) = 0;

 private:
  // Splits a subkey at "\"; 87 (ERROR_INVALID_PARAMETER) for an empty component.
  static long split(std::string_view subkey, KeyPath* key);
};

// The process-wide store: a file-backed store under
// user_config()/zolvex-larkspin/registry/, unless a test installed a double
// with ScopedOverride<RegistryStore>.
RegistryStore& registry();

}  // namespace zl::platform
