// The first bytes of a data file, as the header reader takes them.
#pragma once

#include <string>

#include "recording.hpp"

namespace tessaro::testing {

// A header of the given format version, channel count byte and magic.
inline std::string HeaderBytes(char v1 = 1, char v2 = 2, signed char channels = 2, std::string magic = "KV") {
    std::string head(kRecordingHeaderSize, '\0');
    head.replace(0, 2, magic);
    head[35] = v1;
    head[36] = v2;
    head[97] = static_cast<char>(channels);
    return head;
}

}  // namespace tessaro::testing
