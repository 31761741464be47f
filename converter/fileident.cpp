/*
 * Decides whether a path leads to a file already open by asking the system for the identity of
 * both, never by comparing names. Windows compares volume serial number and file index, other
 * systems device and inode. A query that fails yields false, so false does not prove the files
 * differ.
 */
#include "fileident.hpp"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace lambrec {

#ifdef _WIN32

bool IsSameFile(std::FILE* open, const char* path) {
    BY_HANDLE_FILE_INFORMATION a, b;
    HANDLE openHandle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(open)));
    if (openHandle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(openHandle, &a)) return false;
    // Asks for no access, so another process's open file is no obstacle.
    HANDLE other = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (other == INVALID_HANDLE_VALUE) return false;
    // The result is kept rather than returned at once, so that the handle is closed on failure
    // too.
    const bool ok = GetFileInformationByHandle(other, &b);
    CloseHandle(other);
    return ok && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

bool IsDirectory(std::FILE*) { return false; }  // the runtime refuses to open one

#else

bool IsSameFile(std::FILE* open, const char* path) {
    struct stat a, b;
    if (fstat(fileno(open), &a) != 0 || stat(path, &b) != 0) return false;
    // Inode numbers repeat across file systems, so the device must match too.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsDirectory(std::FILE* open) {
    struct stat st;
    return fstat(fileno(open), &st) == 0 && S_ISDIR(st.st_mode);
}

#endif

}  // namespace lambrec
