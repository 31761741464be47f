#include "filemoves.hpp"

#include <memory>

namespace platform {

MoveResult MoveWithoutReplacing(const FilePath& from, const FilePath& to) {
    if (!from.Valid() || !to.Valid()) return MoveResult::Failed;
    if (::MoveFileExW(from.Wide(), to.Wide(), 0)) return MoveResult::Moved;
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? MoveResult::NameTaken : MoveResult::Failed;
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

bool ReadInPieces(const FilePath& path, const std::function<void(const char*, std::size_t)>& take) {
    if (!path.Valid()) return false;
    const HANDLE handle =
        ::CreateFileW(path.Wide(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    constexpr DWORD kPiece = 1024 * 1024;
    const std::unique_ptr<char[]> buffer(new char[kPiece]);
    bool whole = true;
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(handle, buffer.get(), kPiece, &read, nullptr)) {
            whole = false;
            break;
        }
        if (read == 0) break;
        take(buffer.get(), read);
    }
    ::CloseHandle(handle);
    return whole;
}

}  // namespace platform
