/*
 * Creates folders and empty files and tells the caller which of them are new, so that only those
 * need be removed. The folder list runs from the outermost inward; undoing it with
 * RemoveEmptyFolder has to go backwards, because a folder that still holds another is not removed.
 */
#include "gatefiles.hpp"

namespace platform {

bool CreateFoldersNoting(const FilePath& folder, std::vector<FilePath>& created) {
    if (!folder.Valid()) return false;
    if (WhatIsAt(folder) == PathFinds::Folder) return true;
    const FilePath parent = folder.Parent();
    // When a deeper step fails, created keeps the folders already made, so the caller can undo
    // them after false too.
    if (parent.Valid() && !CreateFoldersNoting(parent, created)) return false;
    if (::CreateDirectoryW(folder.Wide(), nullptr)) {
        created.push_back(folder);
        return true;
    }
    // A folder that someone else made in the meantime counts as success but is not noted.
    return WhatIsAt(folder) == PathFinds::Folder;
}

bool RemoveEmptyFolder(const FilePath& folder) { return folder.Valid() && ::RemoveDirectoryW(folder.Wide()); }

NewFile CreateEmptyFile(const FilePath& path) {
    if (!path.Valid()) return NewFile::Failed;
    // CREATE_NEW tests and creates in one step, so an existing file is never opened or emptied.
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
