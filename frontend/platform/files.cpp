#include "files.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "longpathform.hpp"

namespace platform {

namespace {

// The size is passed without the terminator, so the returned length has none either and fits the
// string exactly.
std::wstring Widened(const std::string& ansi) {
    if (ansi.empty()) return {};
    const int length = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), length);
    return wide;
}

// A character the code page lacks comes out as a near or default one, so the result may not lead
// back to the same file.
std::string Narrowed(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int length =
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(), length, nullptr, nullptr);
    return ansi;
}

// The high half is widened before the shift, since a 32-bit value cannot be shifted by 32. High 1
// and low 5 give 4,294,967,301.
std::uint64_t Joined(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }

}  // namespace

std::wstring FullWidePath(const std::wstring& path) {
    std::vector<wchar_t> full(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return {};
        // On success the length leaves out the terminator; when the buffer is too small it is the
        // size needed, terminator included. So only a smaller value means success: a path of 300
        // characters first returns 301 against 260, the buffer grows to 302, and the next call
        // returns 300.
        if (length < full.size()) return std::wstring(full.data(), length);
        full.resize(length + 1);
    }
}

std::string CurrentFolder() {
    std::vector<wchar_t> folder(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0) return {};
        if (length < folder.size()) return Narrowed(std::wstring(folder.data(), length));
        // The loop asks again instead of relying on this size, because another thread may change
        // the current folder between the calls.
        folder.resize(length);
    }
}

FilePath::FilePath(const std::string& ansi) {
    const std::wstring full = FullWidePath(Widened(ansi));
    if (!full.empty()) m_long = LongPathForm(full);
}

// Starts from the empty private constructor, so the wide text is not sent through the code page,
// where characters could be lost.
FilePath FilePath::Parent() const {
    FilePath parent;
    parent.m_long = LongPathParent(m_long);
    return parent;
}

std::string FilePath::Shown() const { return Narrowed(ShownPathForm(m_long)); }

PathFinds WhatIsAt(const FilePath& path) {
    if (!path.Valid()) return PathFinds::Nothing;
    const DWORD attributes = ::GetFileAttributesW(path.Wide());
    // A path whose attributes cannot be read for another reason, such as refused access, also
    // counts as Nothing.
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathFinds::Nothing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? PathFinds::Folder : PathFinds::File;
}

bool IsReadOnlyFile(const FilePath& path) {
    if (!path.Valid()) return false;
    const DWORD attributes = ::GetFileAttributesW(path.Wide());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::uint64_t> FileSizeByName(const std::string& path) {
    const FilePath file(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // The directory test comes last because data is filled only once the call has succeeded.
    if (!file.Valid() || !::GetFileAttributesExW(file.Wide(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return Joined(data.nFileSizeHigh, data.nFileSizeLow);
}

bool RemoveFile(const FilePath& path) { return path.Valid() && ::DeleteFileW(path.Wide()); }

bool CreateFolder(const FilePath& folder) { return folder.Valid() && ::CreateDirectoryW(folder.Wide(), nullptr); }

bool RemoveEmptyFolder(const FilePath& folder) { return folder.Valid() && ::RemoveDirectoryW(folder.Wide()); }

NewFile CreateEmptyFile(const FilePath& path) {
    if (!path.Valid()) return NewFile::Failed;
    const HANDLE handle =
        ::CreateFileW(path.Wide(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return NewFile::Created;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewFile::Existed : NewFile::Failed;
}

OpenFile OpenFile::ToLook(const FilePath& path) {
    if (!path.Valid()) return OpenFile(INVALID_HANDLE_VALUE, ERROR_INVALID_NAME);
    const HANDLE handle =
        ::CreateFileW(path.Wide(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The error is taken straight after the open, before another system call can overwrite it.
    return OpenFile(handle, handle == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS);
}

OpenFile OpenFile::ToHold(const FilePath& path) {
    if (!path.Valid()) return OpenFile(INVALID_HANDLE_VALUE, ERROR_INVALID_NAME);
    // Read access, so that the sharing rules count the handle; deletion not
    // shared, which a rename needs too.
    const HANDLE handle = ::CreateFileW(path.Wide(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return OpenFile(handle, handle == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS);
}

// The source is left with INVALID_HANDLE_VALUE, so the handle is closed once, by its new owner.
OpenFile::OpenFile(OpenFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)), m_error(other.m_error) {}

// The handle held before passes to other and is closed when that object is destroyed, not here.
OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    std::swap(m_handle, other.m_handle);
    std::swap(m_error, other.m_error);
    return *this;
}

OpenFile::~OpenFile() {
    if (Valid()) ::CloseHandle(m_handle);
}

bool OpenFile::FoundNothing() const {
    return m_error == ERROR_FILE_NOT_FOUND || m_error == ERROR_PATH_NOT_FOUND || m_error == ERROR_INVALID_NAME ||
           m_error == ERROR_BAD_NETPATH || m_error == ERROR_BAD_NET_NAME;
}

bool OpenFile::OnDisk() const { return Valid() && ::GetFileType(m_handle) == FILE_TYPE_DISK; }

std::optional<FileFacts> OpenFile::Facts() const {
    BY_HANDLE_FILE_INFORMATION info{};
    // Pipes and devices are turned away first, as they have no file index to compare.
    if (!OnDisk() || !::GetFileInformationByHandle(m_handle, &info)) return std::nullopt;
    FileFacts facts;
    facts.volume = info.dwVolumeSerialNumber;
    facts.index = Joined(info.nFileIndexHigh, info.nFileIndexLow);
    facts.size = Joined(info.nFileSizeHigh, info.nFileSizeLow);
    facts.written = Joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    facts.created = Joined(info.ftCreationTime.dwHighDateTime, info.ftCreationTime.dwLowDateTime);
    facts.links = info.nNumberOfLinks;
    return facts;
}

std::optional<std::uint64_t> OpenFile::Size() const {
    LARGE_INTEGER size{};
    if (!Valid() || !::GetFileSizeEx(m_handle, &size)) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::string OpenFile::ReadAt(std::uint64_t offset, std::size_t size) const {
    std::string bytes(size, '\0');
    // Cuts off the zero bytes that were not filled, so the string's length tells how much was
    // read.
    bytes.resize(ReadInto(offset, bytes.data(), size));
    return bytes;
}

std::size_t OpenFile::ReadInto(std::uint64_t offset, void* into, std::size_t size) const {
    // At its own position, so that other threads' reads of the handle do not
    // move it; a read stops short only at the end or on an error.
    std::size_t done = 0;
    while (Valid() && done < size) {
        OVERLAPPED at{};
        // The offset is split into two 32-bit halves: 5,000,000,000 becomes OffsetHigh 1 and
        // Offset 705,032,704.
        at.Offset = static_cast<DWORD>(offset + done);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        DWORD read = 0;
        // A size_t may not fit the DWORD the call takes, so one read asks for at most 1 GiB and
        // the loop fetches the rest.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
        if (!::ReadFile(m_handle, static_cast<char*>(into) + done, want, &read, &at) || read == 0) break;
        done += read;
    }
    return done;
}

// Two folders give false even when they are the same one, because ToLook opens without the flag
// that folders need.
bool SameExistingFile(const FilePath& a, const FilePath& b) {
    const std::optional<FileFacts> x = OpenFile::ToLook(a).Facts();
    const std::optional<FileFacts> y = OpenFile::ToLook(b).Facts();
    return x && y && SameFile(*x, *y);
}

WriteProbe ProbeWrite(const FilePath& path) {
    if (!path.Valid()) return WriteProbe::Denied;
    // Others may go on reading, as the converters let them.
    HANDLE handle = ::CreateFileW(path.Wide(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    bool created = false;
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_NOT_FOUND) {
        // CREATE_NEW fails if the file has appeared since the first try, so created is true only
        // for a file made here.
        handle = ::CreateFileW(path.Wide(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        created = handle != INVALID_HANDLE_VALUE;
    }
    // Reports the error of whichever open came last, so no system call may come between them and
    // this line.
    if (handle == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION ? WriteProbe::InUse : WriteProbe::Denied;
    ::CloseHandle(handle);
    // Deleted after the handle is closed, since that handle does not share deletion.
    if (created) ::DeleteFileW(path.Wide());
    return WriteProbe::Writable;
}

}  // namespace platform
