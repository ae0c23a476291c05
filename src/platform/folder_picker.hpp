#pragma once
// The desktop's folder chooser (GtkFileChooserNative in folder mode, so a
// desktop portal is used where one runs).

#include <optional>
#include <string>

#include "model/result.hpp"

namespace zl::platform {

struct FolderPickerRequest {
  std::string title;
  // The folder the chooser opens in; ignored when empty or not a folder. A
  // leading "\\?\" is removed first.
  std::optional<std::string> start_in;
};

// Shows a chooser without an owner window and waits until the user closes
// it: the chosen folder (parts that are not UTF-8 become U+FFFD), or none
// when cancelled. The chooser runs on the GTK main loop when one runs (the
// shell's); otherwise on a private GTK loop started on first use. Fails only
// when no display can be opened. Blocks the caller: never call it on the GTK
// main thread. Each call shows its own chooser.
[[nodiscard]] Result<std::optional<std::string>> pick_folder(const FolderPickerRequest& request);

}  // namespace zl::platform
