#include "systemfile.hpp"

#include <climits>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstring>
#include <string>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace lambrec {

#ifdef _WIN32

namespace {

HANDLE AsHandle(std::intptr_t native) { return reinterpret_cast<HANDLE>(native); }

// The argument is in the ANSI code page; the wide call has no MAX_PATH limit.
std::wstring WidePath(const char* path) {
    const int n = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    if (n <= 1) return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), n);
    wide.pop_back();
    return wide;
}

bool IsDisk(HANDLE h) { return GetFileType(h) == FILE_TYPE_DISK; }

struct FileIdentity {
    bool known = false;
    DWORD volume = 0;  // 0: not told
    unsigned long long index = 0;
};

FileIdentity IdentityOf(HANDLE h) {
    FileIdentity f;
    if (!IsDisk(h)) return f;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(h, &info)) {
        f.known = true;
        f.volume = info.dwVolumeSerialNumber;
        f.index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        return f;
    }
    // Wine refuses the call above on a standard handle that a Unix
    // redirection gave; this one tells the index there, but no volume.
    FILE_ID_INFO id;
    if (GetFileInformationByHandleEx(h, FileIdInfo, &id, sizeof id)) {
        f.known = true;
        f.volume = static_cast<DWORD>(id.VolumeSerialNumber);
        std::memcpy(&f.index, id.FileId.Identifier, sizeof f.index);
    }
    return f;
}

// `lenient`: a volume not told is taken to be the same.
bool SameFile(HANDLE a, HANDLE b, bool lenient = false) {
    const FileIdentity x = IdentityOf(a), y = IdentityOf(b);
    return x.known && y.known && x.index == y.index &&
           (x.volume == y.volume || (lenient && (x.volume == 0 || y.volume == 0)));
}

HANDLE StreamHandle(std::FILE* stream) {
    const int fd = _fileno(stream);
    return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

}  // namespace

DataFileReader::~DataFileReader() {
    if (native_ != -1) CloseHandle(AsHandle(native_));
}

bool DataFileReader::Open(const char* path) {
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return false;
    // Without backup semantics a folder does not open.
    const HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    native_ = reinterpret_cast<std::intptr_t>(h);
    regular_ = IsDisk(h);
    return true;
}

std::ptrdiff_t DataFileReader::ReadSome(unsigned char* p, std::size_t n) {
    DWORD got = 0;
    if (ReadFile(AsHandle(native_), p, static_cast<DWORD>(n < 0x40000000 ? n : 0x40000000), &got, nullptr))
        return static_cast<std::ptrdiff_t>(got);
    // The writer of a pipe has closed it: its end.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

TextFileOpen OpenTextFile(const char* path, const DataFileReader& data, std::FILE* standardOutput, TextFile& text) {
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return TextFileOpen::CannotOpen;
    // Readers are welcome; a second writer is refused by the share mode.
    const HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? TextFileOpen::InUse : TextFileOpen::CannotOpen;
    TextFileOpen result = TextFileOpen::Opened;
    if (SameFile(h, AsHandle(data.Native())))
        result = TextFileOpen::IsTheDataFile;
    else if (SameFile(h, StreamHandle(standardOutput), true))
        result = TextFileOpen::IsStandardOutput;
    else if (IsDisk(h) && !SetEndOfFile(h))
        result = TextFileOpen::CannotOpen;
    if (result != TextFileOpen::Opened) {
        CloseHandle(h);
        return result;
    }
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        return TextFileOpen::CannotOpen;
    }
    text.stream = _fdopen(fd, "wb");
    if (!text.stream) {
        _close(fd);
        return TextFileOpen::CannotOpen;
    }
    text.regular = IsDisk(h);
    return TextFileOpen::Opened;
}

#else

namespace {

bool SameFile(const struct stat& a, int fd, bool onlyRegular) {
    struct stat b;
    return fd >= 0 && fstat(fd, &b) == 0 && (S_ISREG(b.st_mode) || !onlyRegular) && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// A write lock on the whole file, without waiting: false while another
// process holds one. File systems without locks let everyone in.
bool LockForWriting(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, F_SETLK, &lock) == 0 || (errno != EAGAIN && errno != EACCES);
}

}  // namespace

DataFileReader::~DataFileReader() {
    if (native_ >= 0) close(static_cast<int>(native_));
}

bool DataFileReader::Open(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    native_ = fd;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return false;
    regular_ = S_ISREG(st.st_mode);
    return true;
}

std::ptrdiff_t DataFileReader::ReadSome(unsigned char* p, std::size_t n) {
    for (;;) {
        const ssize_t got = read(static_cast<int>(native_), p, n < INT_MAX ? n : INT_MAX);
        if (got >= 0 || errno != EINTR) return got;
    }
}

TextFileOpen OpenTextFile(const char* path, const DataFileReader& data, std::FILE* standardOutput, TextFile& text) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return TextFileOpen::CannotOpen;
    struct stat st;
    TextFileOpen result = TextFileOpen::Opened;
    if (fstat(fd, &st) != 0)
        result = TextFileOpen::CannotOpen;
    else if (SameFile(st, static_cast<int>(data.Native()), false))
        result = TextFileOpen::IsTheDataFile;
    else if (SameFile(st, fileno(standardOutput), true))  // a pipe or terminal may well be both
        result = TextFileOpen::IsStandardOutput;
    else if (S_ISREG(st.st_mode) && !LockForWriting(fd))
        result = TextFileOpen::InUse;
    else if (S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0)
        result = TextFileOpen::CannotOpen;
    if (result == TextFileOpen::Opened) text.stream = fdopen(fd, "wb");
    if (!text.stream) {
        close(fd);
        return result == TextFileOpen::Opened ? TextFileOpen::CannotOpen : result;
    }
    text.regular = S_ISREG(st.st_mode);
    return result;
}

#endif

}  // namespace lambrec
