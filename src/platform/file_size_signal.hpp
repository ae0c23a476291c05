#pragma once
// The signal a write past the process's file-size limit (ulimit -f) sends.
// Ignored, the write fails with EFBIG instead, which the write's caller
// words ("File too large (os error 27)"); programs the launcher starts get
// the default handling back (spawn_process resets every signal).

namespace zl::platform {

// Sets SIGXFSZ to be ignored for the whole process; call once at start.
void ignore_file_size_signal();

}  // namespace zl::platform
