// The front end's file operations on paths of any length. Paths come as the
// fields hold them, in the ANSI code page; each is made full against the
// current folder (as the converters, started there, find it) and reaches
// the system in its long-path form through the wide calls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "filefacts.hpp"

namespace platform {

// The full path by the system's rules (current folder, ".", "..", trailing
// full stops and spaces), at any length; empty when it cannot be made.
std::wstring FullWidePath(const std::wstring& path);

// The current folder in the ANSI code page, at any length.
std::string CurrentFolder();

// A field's path made full, in the long-path form.
class FilePath {
public:
    explicit FilePath(const std::string& ansi);

    // False for an empty text or one the system cannot make full.
    bool Valid() const { return !m_long.empty(); }
    const wchar_t* Wide() const { return m_long.c_str(); }
    // The folder that holds it; not valid at a root.
    FilePath Parent() const;
    // The full path in the ANSI code page, without the long-path prefix.
    std::string Shown() const;

private:
    FilePath() = default;
    std::wstring m_long;
};

// What a path finds.
enum class PathFinds { Nothing, File, Folder };
PathFinds WhatIsAt(const FilePath& path);
// A file with the read-only attribute.
bool IsReadOnlyFile(const FilePath& path);

// A file's size asked by name, without opening it; none for a folder or a
// name that finds nothing. A pipe or a device shows size 0 or none.
std::optional<std::uint64_t> FileSizeByName(const std::string& path);

bool RemoveFile(const FilePath& path);

// One folder whose parent exists; false when it cannot be made (also when
// something is there already).
bool CreateFolder(const FilePath& folder);
bool RemoveEmptyFolder(const FilePath& folder);

// An empty file made where nothing was: Created, or Existed when a file or
// folder is there already (also by another name of the same file), or
// Failed.
enum class NewFile { Created, Existed, Failed };
NewFile CreateEmptyFile(const FilePath& path);

// An open file, closed with the object.
class OpenFile {
public:
    // For reading while others read and write it: the looks at a running
    // job, the data file's check.
    static OpenFile ToLook(const FilePath& path);
    // For holding: others may read and write it, but no Windows program can
    // delete or rename it while it is open.
    static OpenFile ToHold(const FilePath& path);

    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile();

    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    // A failed open found nothing at the path: no such file or folder, a
    // name the system cannot take, a server or share that is not there.
    bool FoundNothing() const;
    // A file on disk, not a pipe or a device.
    bool OnDisk() const;
    std::optional<FileFacts> Facts() const;
    // None when the size cannot be asked.
    std::optional<std::uint64_t> Size() const;
    // Up to size bytes from offset: what could be read.
    std::string ReadAt(std::uint64_t offset, std::size_t size) const;
    // The same into a buffer: how many bytes were read.
    std::size_t ReadInto(std::uint64_t offset, void* into, std::size_t size) const;

private:
    OpenFile(HANDLE handle, DWORD error) : m_handle(handle), m_error(error) {}
    HANDLE m_handle;
    DWORD m_error;
};

// Whether one file is found at both paths, by its identity: also for a hard
// link, a short 8.3 name or another drive onto the same folder. False when
// either cannot be opened.
bool SameExistingFile(const FilePath& a, const FilePath& b);

// Whether a converter could write the file: it is opened for writing
// without being emptied, and a file that this look created is removed again.
enum class WriteProbe { Writable, Denied, InUse };
WriteProbe ProbeWrite(const FilePath& path);

}  // namespace platform
