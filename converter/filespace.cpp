/*
 * Wraps the system calls behind positioned reads, space reservation and the processor count, once
 * for Windows and once for POSIX. ReserveFileSpace leaves the file's length alone, and
 * CutToWritten later sets that length from the descriptor's current position. Both work below the
 * stdio buffer, so buffered text must be flushed before the cut or it is not counted.
 */
#include "filespace.hpp"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>
#endif

namespace lambrec {

#ifdef _WIN32

namespace {

HANDLE HandleOf(std::FILE* file) {
    const int fd = _fileno(file);
    return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

}  // namespace

bool ReserveFileSpace(std::FILE* file, std::uint64_t from, std::uint64_t length) {
    // The allocation size never moves the end of the file.
    FILE_ALLOCATION_INFO info;
    // The allocation size counts from the start of the file: from 4096 and length 8192 ask for
    // 12288.
    info.AllocationSize.QuadPart = static_cast<LONGLONG>(from + length);
    return SetFileInformationByHandle(HandleOf(file), FileAllocationInfo, &info, sizeof info) != 0;
}

bool CutToWritten(std::FILE* file) {
    const HANDLE h = HandleOf(file);
    LARGE_INTEGER zero{}, at{};
    // Moving by zero from the current position only reports it.
    if (!SetFilePointerEx(h, zero, &at, FILE_CURRENT)) return false;
    FILE_END_OF_FILE_INFO info;
    info.EndOfFile = at;
    return SetFileInformationByHandle(h, FileEndOfFileInfo, &info, sizeof info) != 0;
}

std::ptrdiff_t ReadAt(std::intptr_t native, unsigned char* p, std::size_t n, std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    // One call asks for at most 0x40000000 bytes, as the count is a DWORD; a larger n comes back
    // short and the caller must continue.
    if (ReadFile(reinterpret_cast<HANDLE>(native), p, static_cast<DWORD>(n < 0x40000000 ? n : 0x40000000), &got, &at))
        return static_cast<std::ptrdiff_t>(got);
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

int UsableProcessors() {
    DWORD_PTR process = 0, system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0) return 1;
    int n = 0;
    // Each step clears the lowest set bit: 1011 becomes 1010, 1000, then 0, giving 3.
    for (; process != 0; process &= process - 1) ++n;
    return n;
}

#else

bool ReserveFileSpace(std::FILE* file, std::uint64_t from, std::uint64_t length) {
#ifdef __linux__
    return fallocate(fileno(file), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from), static_cast<off_t>(length)) == 0;
#else
    (void)file, (void)from, (void)length;
    return false;
#endif
}

bool CutToWritten(std::FILE* file) {
    const int fd = fileno(file);
    const off_t at = lseek(fd, 0, SEEK_CUR);
    return at >= 0 && ftruncate(fd, at) == 0;
}

std::ptrdiff_t ReadAt(std::intptr_t native, unsigned char* p, std::size_t n, std::uint64_t offset) {
    for (;;) {
        const ssize_t got = pread(static_cast<int>(native), p, n < INT_MAX ? n : INT_MAX, static_cast<off_t>(offset));
        // A signal that interrupts the read before any byte arrives is not a failure, so the read
        // is repeated.
        if (got >= 0 || errno != EINTR) return got;
    }
}

int UsableProcessors() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
#endif
    // Reached on Linux only when the affinity query fails or finds none; this counts online
    // processors, whatever the process's affinity.
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

#endif

}  // namespace lambrec
