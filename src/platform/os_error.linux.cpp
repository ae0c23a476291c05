/*
 * Turns errno values and Win32 codes into error texts, and errno values into Error objects. Both
 * kinds of text end in error_sentence, so system messages and the fixed Windows wordings share one
 * format. An Error built here carries two numbers that can differ: its text shows the errno value,
 * while its code is the Win32 one that callers branch on.
 */
#include "platform/os_error.hpp"

#include <cstring>
#include <string>

namespace zl::platform {
namespace {

// The one composition of an OS error's sentence: "<message> (os error <code>)".
std::string error_sentence(const char* message, int code) {
  return std::string(message) + " (os error " + std::to_string(code) + ")";
}

}  // namespace

std::string os_error_text(int errno_value) {
  char buffer[256];
  // GNU strerror_r: returns a pointer to the message (maybe not into buffer).
  const char* message = strerror_r(errno_value, buffer, sizeof buffer);
  // The message may lie in buffer, so it is copied into the returned string before buffer goes out
  // of scope.
  return error_sentence(message, errno_value);
}

// Call this right after the failure, since a library call in between may change errno.
std::string last_os_error_text() { return os_error_text(errno); }

int win32_code_from_errno(int errno_value) {
  switch (errno_value) {
    case 0:
      return win32::kSuccess;
    case ENOENT:
      return win32::kFileNotFound;
    case ENOTDIR:
      return win32::kPathNotFound;
    // Three errno values share one code here, so the code alone cannot tell a folder opened for
    // writing (EISDIR) from a missing permission.
    case EACCES:
    case EPERM:
    case EISDIR:
      return win32::kAccessDenied;
    case EBADF:
      return win32::kInvalidHandle;
    case EXDEV:
      return win32::kNotSameDevice;
    case EROFS:
      return win32::kWriteProtect;
    case ETXTBSY:
      return win32::kSharingViolation;
    case EBUSY:
      return win32::kLockViolation;
    // This mapping gives 183 for an existing file and does not produce kFileExists (80).
    case EEXIST:
      return win32::kAlreadyExists;
    case EINVAL:
      return win32::kInvalidParameter;
    case ENOSPC:
    case EDQUOT:
      return win32::kDiskFull;
    case ENOTEMPTY:
      return win32::kDirNotEmpty;
    case ENAMETOOLONG:
      return win32::kFilenameTooLong;
    case EFBIG:
      return win32::kFileTooLarge;
    default:
      // EIO is 5 on Linux and becomes 0x20000005, so callers do not take it for access denied,
      // which is also 5.
      return win32::kApplicationBit | errno_value;
  }
}

bool is_sharing_violation(int win32_code) {
  return win32_code == win32::kSharingViolation || win32_code == win32::kLockViolation;
}

std::string win32_error_text(int win32_code) {
  const char* message = nullptr;
  switch (win32_code) {
    case win32::kSuccess:
      message = "The operation completed successfully.";
      break;
    case win32::kFileNotFound:
      message = "The system cannot find the file specified.";
      break;
    case win32::kPathNotFound:
      message = "The system cannot find the path specified.";
      break;
    case win32::kAccessDenied:
      message = "Access is denied.";
      break;
    case win32::kInvalidHandle:
      message = "The handle is invalid.";
      break;
    case win32::kNotSameDevice:
      message = "The system cannot move the file to a different disk drive.";
      break;
    case win32::kWriteProtect:
      message = "The media is write protected.";
      break;
    case win32::kSharingViolation:
      message = "The process cannot access the file because it is being used by another process.";
      break;
    case win32::kLockViolation:
      message =
          "The process cannot access the file because another process has locked a portion of "
          "the file.";
      break;
    case win32::kFileExists:
      message = "The file exists.";
      break;
    case win32::kInvalidParameter:
      message = "The parameter is incorrect.";
      break;
    case win32::kDiskFull:
      message = "There is not enough space on the disk.";
      break;
    case win32::kDirNotEmpty:
      message = "The directory is not empty.";
      break;
    case win32::kAlreadyExists:
      message = "Cannot create a file when that file already exists.";
      break;
    case win32::kFilenameTooLong:
      message = "The filename or extension is too long.";
      break;
    case win32::kFileTooLarge:
      message = "The file size exceeds the limit allowed and cannot be saved.";
      break;
    case win32::kMoreData:
      message = "More data is available.";
      break;
    case win32::kBadDb:
      message = "The configuration registry database is corrupt.";
      break;
    case win32::kUnsupportedType:
      message = "The data type is unsupported.";
      break;
    // Codes without a wording here, among them those with kApplicationBit set, still show their
    // number in the sentence.
    default:
      message = "Unknown error";
      break;
  }
  return error_sentence(message, win32_code);
}

Error os_failure(int errno_value) {
  // EBUSY is 16 on Linux: the text ends in "(os error 16)" while the code is 33, which
  // is_sharing_violation accepts.
  return fail(os_error_text(errno_value), win32_code_from_errno(errno_value));
}

}  // namespace zl::platform
