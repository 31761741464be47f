// When two looks at files are one file: the window-free rule under the
// front end's file identity.
#pragma once

#include <cstdint>

namespace platform {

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
