#pragma once
// The one rule for a relative path that must stay inside its folder (archive
// entries, the published file list, a record's executable). Names are read
// by Windows rules: "/" and "\" both separate.

#include <filesystem>
#include <optional>
#include <string_view>

namespace zl::install {

// How ".." components are treated.
enum class ParentSteps {
  refused,        // any ".." makes the path unsafe
  within_folder,  // allowed while it does not climb above the top ("a/../b")
};

// The path's components joined with "/", without empty and "." components,
// or nothing when the path is unsafe: it holds a NUL, starts with a
// separator (a root, a UNC or device prefix), has a drive prefix (a colon
// as its second character) or leaves the folder through "..".
std::optional<std::filesystem::path> path_inside_folder(std::string_view relative,
                                                        ParentSteps parents);

}  // namespace zl::install
