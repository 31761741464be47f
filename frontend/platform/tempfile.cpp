/*
 * Keeps one temp file on disk for an object's lifetime: the constructor creates it, Write and Read
 * each open and close it afresh, and the destructor deletes it. File access goes by the wide name;
 * the ANSI name is derived from it for handing out and may stay empty though the file exists.
 */
#include "tempfile.hpp"

#include <windows.h>

#include <vector>

#include "widenames.hpp"

namespace platform {

namespace {

std::wstring WideTempFolder() {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    // A result above MAX_PATH is the buffer size needed, not a length copied, so it counts as
    // failure like 0.
    return length > 0 && length <= MAX_PATH ? std::wstring(folder, length) : std::wstring();
}

// The name itself, or its short form, when the code page holds it exactly.
std::optional<std::string> AnsiName(const std::wstring& wide) {
    if (std::optional<std::string> ansi = ExactAnsi(wide)) return ansi;
    std::vector<wchar_t> shortName(MAX_PATH);
    const DWORD length = ::GetShortPathNameW(wide.c_str(), shortName.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return ExactAnsi(std::wstring_view(shortName.data(), length));
}

}  // namespace

TempFile::TempFile() {
    const std::wstring folder = WideTempFolder();
    wchar_t name[MAX_PATH] = {};
    // The 0 lets the system choose a unique number and create the file at once, which reserves the
    // name.
    if (folder.empty() || ::GetTempFileNameW(folder.c_str(), L"tss", 0, name) == 0) return;
    m_wide = name;
    if (std::optional<std::string> ansi = AnsiName(m_wide)) m_ansi = std::move(*ansi);
}

TempFile::~TempFile() {
    if (!m_wide.empty()) ::DeleteFileW(m_wide.c_str());
}

bool TempFile::Write(std::string_view bytes) const {
    // CREATE_ALWAYS empties the file first, so shorter bytes leave no old tail.
    const HANDLE file =
        ::CreateFileW(m_wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole =
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    return ::CloseHandle(file) && whole;
}

std::optional<std::string> TempFile::Read() const {
    const HANDLE file = ::CreateFileW(m_wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char piece[64 * 1024];
    DWORD got = 0;
    bool read = true;
    while ((read = ::ReadFile(file, piece, sizeof piece, &got, nullptr)) && got > 0) bytes.append(piece, got);
    ::CloseHandle(file);
    // At the end of the file ReadFile succeeds with 0 bytes; false means an error, and the bytes
    // gathered so far are dropped.
    if (!read) return std::nullopt;
    return bytes;
}

std::string TempFile::Folder() { return ShownAnsi(WideTempFolder()); }

}  // namespace platform
