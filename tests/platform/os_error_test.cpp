/*
 * Checks the translation of Linux errno values into message texts and Win32 codes, and the retry
 * of interrupted calls. Callers compare os_code with Win32 numbers, so an errno without a
 * counterpart must not look like one.
 */
#include "platform/os_error.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <string>

namespace zl::platform {
namespace {

TEST(os_error, text_is_system_message_then_code) {
  EXPECT_EQ(os_error_text(ENOENT), "No such file or directory (os error 2)");
  EXPECT_EQ(os_error_text(EACCES), "Permission denied (os error 13)");
  errno = ETXTBSY;
  EXPECT_EQ(last_os_error_text(), "Text file busy (os error 26)");
}

TEST(os_error, errno_maps_to_win32_codes_without_collisions) {
  struct Row {
    int errno_value;
    int win32_code;
    bool sharing;
  };
  // EACCES and EPERM share code 5, so the mapping cannot be reversed. EPIPE is 32, the Win32
  // number of a sharing violation; with the high bit it becomes 0x20000020 and stays distinct.
  constexpr std::array rows{
      Row{ENOENT, 2, false},
      Row{EACCES, 5, false},
      Row{EPERM, 5, false},
      Row{ETXTBSY, 32, true},
      Row{EBUSY, 33, true},
      Row{EXDEV, 17, false},
      Row{EEXIST, 183, false},
      Row{ENOSPC, 112, false},
      Row{ENOTEMPTY, 145, false},
      // errno 32 and 33 are EPIPE and EDOM: never sharing violations.
      Row{EPIPE, 0x20000000 | EPIPE, false},
      Row{EDOM, 0x20000000 | EDOM, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.errno_value);
    EXPECT_EQ(win32_code_from_errno(row.errno_value), row.win32_code);
    EXPECT_EQ(is_sharing_violation(win32_code_from_errno(row.errno_value)), row.sharing);
  }
}

TEST(os_error, failure_carries_linux_text_and_win32_code) {
  const Error error = os_failure(ETXTBSY);
  EXPECT_EQ(error.message, "Text file busy (os error 26)");
  EXPECT_EQ(error.os_code, win32::kSharingViolation);
}

TEST(os_error, win32_text_names_the_code) {
  EXPECT_EQ(win32_error_text(32),
            "The process cannot access the file because it is being used by another process. "
            "(os error 32)");
  // An unlisted code still gives a text with its number.
  EXPECT_EQ(win32_error_text(9999), "Unknown error (os error 9999)");
}

TEST(os_error, retry_on_eintr_repeats_only_interrupted_calls) {
  int calls = 0;
  const int result = retry_on_eintr([&] {
    ++calls;
    // Calls one and two fail with EINTR and the third returns 7, so the count is 3.
    if (calls < 3) {
      errno = EINTR;
      return -1;
    }
    return 7;
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(calls, 3);

  calls = 0;
  const int failed = retry_on_eintr([&] {
    ++calls;
    // EIO is a real failure, so -1 comes back after a single call.
    errno = EIO;
    return -1;
  });
  EXPECT_EQ(failed, -1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zl::platform
