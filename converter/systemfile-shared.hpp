// What the two systems' halves of systemfile.hpp share.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lambrec::systemfile {

// The byte that a converter locks in its text file, far beyond any data. Wine
// places a Windows program's lock of it as the same Unix lock, so the two
// builds exclude each other on one file.
inline constexpr std::uint64_t kWriterLockOffset = std::uint64_t(1) << 62;

// The largest sensor table read.
inline constexpr std::size_t kMaxWholeFile = std::size_t(16) << 20;

// One read asks for no more than the system call can count.
std::size_t ReadLength(std::size_t n);

// Bytes read from a text file's start that tell whether it holds a data file.
inline constexpr std::size_t kRecordingStart = 37;

}  // namespace lambrec::systemfile
