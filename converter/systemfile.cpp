// What both systems' file code share; the rest is in systemfile-posix.cpp
// and systemfile-win32.cpp.
#include <climits>

#include "systemfile-shared.hpp"
#include "systemfile.hpp"

namespace lambrec::systemfile {

std::size_t ReadLength(std::size_t n) {
#ifdef _WIN32
    constexpr std::size_t kMaxRead = 0x40000000;
#else
    constexpr std::size_t kMaxRead = INT_MAX;
#endif
    return n < kMaxRead ? n : kMaxRead;
}

}  // namespace lambrec::systemfile
