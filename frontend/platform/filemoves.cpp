#include "filemoves.hpp"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// Whether any entry is at the path. A link whose target is gone has no
// attributes of its own to ask for, but its folder still lists it, and a
// rename onto it would replace it.
bool AnyEntryAt(const FilePath& path) {
    if (::GetFileAttributesW(path.Wide()) != INVALID_FILE_ATTRIBUTES) return true;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(path.Wide(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    ::FindClose(search);
    return true;
}

}  // namespace

MoveResult MoveWithoutReplacing(const FilePath& from, const FilePath& to) {
    if (!from.Valid() || !to.Valid()) return MoveResult::Failed;
    if (AnyEntryAt(to)) return MoveResult::NameTaken;
    if (::MoveFileExW(from.Wide(), to.Wide(), 0)) return MoveResult::Moved;
    switch (::GetLastError()) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return MoveResult::NameTaken;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return MoveResult::ReadOnly;
    default:
        return MoveResult::Failed;
    }
}

bool MoveReplacing(const FilePath& from, const FilePath& to) {
    return from.Valid() && to.Valid() && ::MoveFileExW(from.Wide(), to.Wide(), MOVEFILE_REPLACE_EXISTING);
}

MoveProbe ProbeMove(const FilePath& path) {
    if (!path.Valid()) return MoveProbe::Denied;
    // A rename needs delete access, which a program that opened the file
    // without sharing deletion denies.
    const HANDLE handle = ::CreateFileW(path.Wide(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION ? MoveProbe::InUse : MoveProbe::Denied;
    ::CloseHandle(handle);
    return MoveProbe::Movable;
}

std::optional<std::uint64_t> ReadInPieces(const FilePath& path, std::uint64_t from, std::uint64_t most,
                                          const std::function<void(const char*, std::size_t)>& take) {
    if (!path.Valid()) return std::nullopt;
    const HANDLE handle =
        ::CreateFileW(path.Wide(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(from);
    // Stays empty if the seek fails, so that the caller can tell this from 0, which means nothing
    // lay between the offset and the end.
    std::optional<std::uint64_t> handed;
    if (::SetFilePointerEx(handle, at, nullptr, FILE_BEGIN)) {
        constexpr std::uint64_t kPiece = 1024 * 1024;
        const std::unique_ptr<char[]> buffer(new char[kPiece]);
        handed = 0;
        // With most at 2,500,000 and a long enough file, full reads ask for 1,048,576, 1,048,576
        // and then 402,848 bytes.
        while (*handed < most) {
            DWORD read = 0;
            if (!::ReadFile(handle, buffer.get(), static_cast<DWORD>(std::min(kPiece, most - *handed)), &read,
                            nullptr)) {
                // Drops the count, although take may already have received earlier pieces; the
                // caller has to treat those as incomplete.
                handed.reset();
                break;
            }
            if (read == 0) break;
            take(buffer.get(), read);
            *handed += read;
        }
    }
    ::CloseHandle(handle);
    return handed;
}

}  // namespace platform
