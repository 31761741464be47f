#include "gatefiles.hpp"

namespace platform {

namespace {

// The ANSI bytes of a wide name, or none when the code page cannot hold it
// exactly: a best-fit character would name another file.
bool ExactlyNarrowed(const std::wstring& wide, std::string& ansi) {
    if (wide.empty()) return false;
    BOOL lossy = FALSE;
    const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                             nullptr, 0, nullptr, &lossy);
    if (length <= 0 || lossy) return false;
    ansi.assign(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), ansi.data(), length,
                          nullptr, &lossy);
    return !lossy;
}

}  // namespace

std::vector<std::string> FolderEntries(const FilePath& folder) {
    std::vector<std::string> names;
    if (!folder.Valid()) return names;
    std::wstring pattern = folder.Wide();
    if (!pattern.ends_with(L'\\')) pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        std::string ansi;
        if (name != L"." && name != L".." && ExactlyNarrowed(name, ansi)) names.push_back(std::move(ansi));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

std::string LastName(const FilePath& path) {
    const std::wstring wide = path.Wide();
    const std::size_t slash = wide.find_last_of(L'\\');
    std::string ansi;
    ExactlyNarrowed(slash == std::wstring::npos ? wide : wide.substr(slash + 1), ansi);
    return ansi;
}

bool CreateFoldersNoting(const FilePath& folder, std::vector<FilePath>& created) {
    if (!folder.Valid()) return false;
    if (WhatIsAt(folder) == PathFinds::Folder) return true;
    const FilePath parent = folder.Parent();
    if (parent.Valid() && !CreateFoldersNoting(parent, created)) return false;
    if (::CreateDirectoryW(folder.Wide(), nullptr)) {
        created.push_back(folder);
        return true;
    }
    return WhatIsAt(folder) == PathFinds::Folder;
}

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

}  // namespace platform
