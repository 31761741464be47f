// The converter's files through Windows (see systemfile.hpp).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstring>
#include <new>
#include <string>

#include "datafile.hpp"
#include "systemfile-shared.hpp"
#include "systemfile.hpp"

namespace lambrec {

using systemfile::kWriterLockOffset;
using systemfile::ReadLength;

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

struct HandleIdentity {
    bool known = false;
    DWORD volume = 0;  // 0: not told
    unsigned long long index = 0;
    bool facts = false;  // the rest is told
    unsigned long long size = 0;
    DWORD links = 0;
    long long created = 0, written = 0, changed = 0;  // in units of 100 ns
};

HandleIdentity IdentityOf(HANDLE h) {
    HandleIdentity f;
    if (!IsDisk(h)) return f;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(h, &info)) {
        f.known = true;
        f.volume = info.dwVolumeSerialNumber;
        f.index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        f.size = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        f.links = info.nNumberOfLinks;
        FILE_BASIC_INFO basic;
        if (GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic)) {
            f.facts = true;
            f.created = basic.CreationTime.QuadPart;
            f.written = basic.LastWriteTime.QuadPart;
            f.changed = basic.ChangeTime.QuadPart;
        }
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

bool SameFacts(const HandleIdentity& x, const HandleIdentity& y) {
    return x.facts && y.facts && x.size == y.size && x.links == y.links && x.created == y.created &&
           x.written == y.written && x.changed == y.changed;
}

// Wine tells one volume serial for a whole drive, whatever file system is
// mounted where, and a different one for each drive that reaches one file:
// so where the other facts are told they decide. `lenient`: a volume not
// told is taken to be the same.
bool SameFile(const HandleIdentity& x, const HandleIdentity& y, bool lenient = false) {
    if (!x.known || !y.known || x.index != y.index) return false;
    if (x.facts && y.facts) return SameFacts(x, y);
    return x.volume == y.volume || (lenient && (x.volume == 0 || y.volume == 0));
}

// Compared on facts of the data file that did not change around the text
// file's; of a data file that keeps changing, on volume and index alone.
bool IsDataFile(HANDLE text, HANDLE data) {
    for (int tries = 0; tries < 3; ++tries) {
        const HandleIdentity before = IdentityOf(data), own = IdentityOf(text), after = IdentityOf(data);
        if (SameFacts(before, after)) return SameFile(own, after);
    }
    const HandleIdentity own = IdentityOf(text), after = IdentityOf(data);
    return own.known && after.known && own.index == after.index && own.volume == after.volume;
}

// An exclusive lock of the byte that the native build locks too, without
// waiting: false while another process holds it.
bool LockForWriting(HANDLE h) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(kWriterLockOffset);
    at.OffsetHigh = static_cast<DWORD>(kWriterLockOffset >> 32);
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) ||
           GetLastError() != ERROR_LOCK_VIOLATION;
}

// Emptying a file that is already empty makes work for the file system at close.
bool Empty(HANDLE h) {
    LARGE_INTEGER size{};
    return (GetFileSizeEx(h, &size) && size.QuadPart == 0) || SetEndOfFile(h);
}

// Whether the file starts as a data file; the file pointer stays at 0.
bool HoldsRecording(HANDLE h) {
    unsigned char start[systemfile::kRecordingStart];
    DWORD got = 0;
    const LARGE_INTEGER zero{};
    const bool read = ReadFile(h, start, sizeof start, &got, nullptr) != 0;
    SetFilePointerEx(h, zero, nullptr, FILE_BEGIN);
    return read && StartsAsAcceptedHeader(start, got);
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
    if (ReadFile(AsHandle(native_), p, static_cast<DWORD>(ReadLength(n)), &got, nullptr))
        return static_cast<std::ptrdiff_t>(got);
    // The writer of a pipe has closed it: its end.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

std::ptrdiff_t DataFileReader::ReadAt(unsigned char* p, std::size_t n, std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    if (ReadFile(AsHandle(native_), p, static_cast<DWORD>(ReadLength(n)), &got, &at))
        return static_cast<std::ptrdiff_t>(got);
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

TextFileOpen OpenTextFile(const char* path, const DataFileReader& data, std::FILE* standardOutput, TextFile& text) {
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return TextFileOpen::CannotOpen;
    // Readers are welcome; a second writer is refused by the share mode, and
    // a converter of the native build by the lock below.
    // Read access too, to look at its start; where it is not given, the file
    // is written without that look.
    HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        h = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? TextFileOpen::InUse : TextFileOpen::CannotOpen;
    TextFileOpen result = TextFileOpen::Opened;
    if (IsDataFile(h, AsHandle(data.Native())))
        result = TextFileOpen::IsTheDataFile;
    else if (SameFile(IdentityOf(h), IdentityOf(StreamHandle(standardOutput)), true))
        result = TextFileOpen::IsStandardOutput;
    else if (IsDisk(h) && !LockForWriting(h))
        result = TextFileOpen::InUse;
    else if (IsDisk(h) && HoldsRecording(h))
        result = TextFileOpen::HoldsRecording;
    else if (IsDisk(h) && !Empty(h))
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

bool ReserveFileSpace(std::FILE* text, std::uint64_t from, std::uint64_t length) {
    // The allocation size never moves the end of the file.
    FILE_ALLOCATION_INFO info;
    info.AllocationSize.QuadPart = static_cast<LONGLONG>(from + length);
    return SetFileInformationByHandle(StreamHandle(text), FileAllocationInfo, &info, sizeof info) != 0;
}

std::uint64_t FreeSpace(std::FILE* text) {
    // The folder that holds the open file, which the free-space call takes.
    const HANDLE h = StreamHandle(text);
    DWORD n = GetFinalPathNameByHandleW(h, nullptr, 0, VOLUME_NAME_DOS);  // its length, the NUL included
    if (n == 0) return 0;
    std::wstring path;
    try {
        path.resize(n);
    } catch (const std::bad_alloc&) {
        return 0;  // the writer is under way: no exception may leave it
    }
    n = GetFinalPathNameByHandleW(h, path.data(), n, VOLUME_NAME_DOS);
    if (n == 0 || n >= path.size()) return 0;
    path.resize(n);
    const std::size_t folderEnd = path.rfind(L'\\');
    if (folderEnd == std::wstring::npos) return 0;
    path.resize(folderEnd + 1);
    ULARGE_INTEGER free{};
    return GetDiskFreeSpaceExW(path.c_str(), &free, nullptr, nullptr) ? free.QuadPart : 0;
}

bool CutToWritten(std::FILE* text) {
    const HANDLE h = StreamHandle(text);
    LARGE_INTEGER zero{}, at{};
    if (!SetFilePointerEx(h, zero, &at, FILE_CURRENT)) return false;
    FILE_END_OF_FILE_INFO info;
    info.EndOfFile = at;
    return SetFileInformationByHandle(h, FileEndOfFileInfo, &info, sizeof info) != 0;
}

WholeFile ReadWholeFile(const char* path, std::string& bytes) {
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return WholeFile::Missing;
    const HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? WholeFile::Missing
                                                                              : WholeFile::CannotRead;
    }
    bytes.clear();
    WholeFile result = IsDisk(h) ? WholeFile::Read : WholeFile::CannotRead;
    char buf[65536];
    while (result == WholeFile::Read) {
        DWORD got = 0;
        if (!ReadFile(h, buf, sizeof buf, &got, nullptr)) result = WholeFile::CannotRead;
        if (result != WholeFile::Read || got == 0) break;
        if (bytes.size() + got > systemfile::kMaxWholeFile) result = WholeFile::TooLarge;
        bytes.append(buf, got);
    }
    CloseHandle(h);
    return result;
}

// The C runtime takes descriptors 0 to 2 as open devices even where the
// process was given no standard handle, so no file takes their numbers.
void OpenMissingStandardStreams() {}

int UsableProcessors() {
    DWORD_PTR process = 0, system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0) return 1;
    int n = 0;
    for (; process != 0; process &= process - 1) ++n;
    return n;
}

}  // namespace lambrec
