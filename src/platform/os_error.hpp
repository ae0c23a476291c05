#pragma once
// OS error texts and Win32-style error codes.
//
// Every OS failure that reaches a message reads "<system message> (os error N)".
// Callers that branch on a Windows error code (2 not found, 5 access denied,
// 32/33 sharing and lock violations, ...) get that code in Error::os_code;
// the Linux errno is mapped onto it here, in one place.

#include <cerrno>
#include <string>
#include <utility>

#include "model/result.hpp"

namespace zl::platform {

// Win32 error codes the callers branch on or report.
namespace win32 {
inline constexpr int kSuccess = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kNotSameDevice = 17;
inline constexpr int kWriteProtect = 19;
inline constexpr int kSharingViolation = 32;
inline constexpr int kLockViolation = 33;
inline constexpr int kFileExists = 80;
inline constexpr int kInvalidParameter = 87;
inline constexpr int kDiskFull = 112;
inline constexpr int kDirNotEmpty = 145;
inline constexpr int kAlreadyExists = 183;
inline constexpr int kFilenameTooLong = 206;
inline constexpr int kFileTooLarge = 223;
inline constexpr int kMoreData = 234;
inline constexpr int kBadDb = 1009;
inline constexpr int kUnsupportedType = 1630;
// Bit 29 marks application-defined codes; an errno without a Win32
// counterpart is reported as kApplicationBit | errno, so it never collides
// with a real Win32 code (errno 32 is EPIPE, not a sharing violation).
inline constexpr int kApplicationBit = 0x20000000;
}  // namespace win32

// "<strerror(code)> (os error <code>)" for an errno value,
// e.g. "No such file or directory (os error 2)".
std::string os_error_text(int errno_value);

// os_error_text for the calling thread's current errno.
std::string last_os_error_text();

// The Win32-style code standing in for an errno value
// (ETXTBSY -> 32, EBUSY -> 33, ENOENT -> 2, EACCES -> 5, ...).
int win32_code_from_errno(int errno_value);

// True for the Windows sharing and lock violations (32 and 33).
bool is_sharing_violation(int win32_code);

// "<Windows system message> (os error <code>)" for a Win32 code, as Windows
// would word it; used by the test doubles that inject Win32 codes.
std::string win32_error_text(int win32_code);

// An Error carrying os_error_text(errno_value) and the mapped Win32 code.
Error os_failure(int errno_value);

// Runs a system call again for as long as it fails with EINTR; returns its
// last result. `call` returns -1 with errno set on failure.
template <class Call>
auto retry_on_eintr(Call&& call) {
  for (;;) {
    auto result = call();
    if (!(result == -1 && errno == EINTR)) return result;
  }
}

}  // namespace zl::platform
