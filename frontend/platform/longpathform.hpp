// The long-path form of a full wide path: the window-free rule under the
// front end's file operations.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A full path ("D:\out\a.txt", "\\srv\share\a.txt") in the form the wide
// file calls take at any length: "\\?\D:\out\a.txt", "\\?\UNC\srv\share\a.txt".
// A path that already has a "\\?\" or "\\.\" prefix is left as it is. The
// prefix turns off the system's own clean-up of the path, so `full` must
// already be made full (GetFullPathNameW).
std::wstring LongPathForm(std::wstring_view full);

// The folder that holds what a long-path form names, in the same form;
// empty at a root ("\\?\D:\", "\\?\UNC\srv\share").
std::wstring LongPathParent(std::wstring_view longPath);

// The path as the user writes it, without the long-path prefix.
std::wstring ShownPathForm(std::wstring_view longPath);

}  // namespace platform
