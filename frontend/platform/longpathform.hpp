// The long-path form of a full wide path, and when two looks at files are
// one file: the window-free rules under the front end's file operations.
#pragma once

#include <cstdint>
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

// What the system tells of an open file that tells it apart from others.
struct FileFacts {
    std::uint32_t volume = 0;  // volume serial number
    std::uint64_t index = 0;   // file index on that volume
    std::uint64_t size = 0;
    std::uint64_t written = 0;  // last write time
    std::uint64_t created = 0;
    std::uint32_t links = 0;
};

// One file: one index on one volume, or (Wine shows one file through two
// drives with two serial numbers) one index whose other facts all agree.
bool SameFile(const FileFacts& a, const FileFacts& b);

}  // namespace platform
