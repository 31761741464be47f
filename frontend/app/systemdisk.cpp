#include "systemdisk.hpp"

#include <map>

#include "filemoves.hpp"
#include "files.hpp"
#include "msgbox.hpp"

namespace tessaro {

using platform::FilePath;

namespace {

// The files the job holds, by full path: one set for the process, since the
// checks hold what the runner lets go of.
std::map<std::string, platform::OpenFile>& HeldFiles() {
    static std::map<std::string, platform::OpenFile> held;
    return held;
}

}  // namespace

PathFound SystemDisk::WhatIsAt(const std::string& path) {
    switch (platform::WhatIsAt(FilePath(path))) {
    case platform::PathFinds::File:
        return PathFound::File;
    case platform::PathFinds::Folder:
        return PathFound::Folder;
    case platform::PathFinds::Nothing:
        break;
    }
    return PathFound::Nothing;
}

std::optional<std::uint64_t> SystemDisk::SizeOf(const std::string& path) { return platform::FileSizeByName(path); }

bool SystemDisk::SameFile(const std::string& a, const std::string& b) {
    return platform::SameExistingFile(FilePath(a), FilePath(b));
}

std::optional<std::uint64_t> SystemDisk::FileNumberOf(const std::string& path) {
    const std::optional<platform::FileFacts> facts = platform::OpenFile::ToLook(FilePath(path)).Facts();
    if (!facts) return std::nullopt;
    return facts->index;
}

std::string SystemDisk::FullPath(const std::string& path) {
    const FilePath file(path);
    return file.Valid() ? file.Shown() : std::string();
}

std::string SystemDisk::ParentOf(const std::string& path) {
    const FilePath parent = FilePath(path).Parent();
    return parent.Valid() ? parent.Shown() : std::string();
}

bool SystemDisk::RemoveFile(const std::string& path) {
    Release(path);
    return platform::RemoveFile(FilePath(path));
}

bool SystemDisk::CreateFolder(const std::string& folder) { return platform::CreateFolder(FilePath(folder)); }

bool SystemDisk::RemoveEmptyFolder(const std::string& folder) { return platform::RemoveEmptyFolder(FilePath(folder)); }

NewFile SystemDisk::CreateEmptyFile(const std::string& path) {
    switch (platform::CreateEmptyFile(FilePath(path))) {
    case platform::NewFile::Created:
        return NewFile::Created;
    case platform::NewFile::Existed:
        return NewFile::Existed;
    case platform::NewFile::Failed:
        break;
    }
    return NewFile::Failed;
}

MoveResult SystemDisk::MoveWithoutReplacing(const std::string& from, const std::string& to) {
    Release(from);
    switch (platform::MoveWithoutReplacing(FilePath(from), FilePath(to))) {
    case platform::MoveResult::Moved:
        return MoveResult::Moved;
    case platform::MoveResult::NameTaken:
        return MoveResult::NameTaken;
    case platform::MoveResult::ReadOnly:
        return MoveResult::ReadOnly;
    case platform::MoveResult::Failed:
        break;
    }
    return MoveResult::Failed;
}

bool SystemDisk::MoveReplacing(const std::string& from, const std::string& to) {
    Release(from);
    Release(to);
    return platform::MoveReplacing(FilePath(from), FilePath(to));
}

void SystemDisk::Hold(const std::string& path) {
    const std::string full = FullPath(path);
    if (full.empty() || HeldFiles().count(full)) return;
    platform::OpenFile held = platform::OpenFile::ToHold(FilePath(full));
    if (held.Valid()) HeldFiles().emplace(full, std::move(held));
}

void SystemDisk::Release(const std::string& path) { HeldFiles().erase(FullPath(path)); }

Answer MessageBoxes::Ask(const std::string& text, Box box) {
    UINT type = MB_OK;
    switch (box) {
    case Box::Notice:
        break;
    case Box::Information:
        type = MB_OK | MB_ICONINFORMATION;
        break;
    case Box::YesNo:
        type = MB_YESNO;
        break;
    case Box::YesNoDefaultNo:
        type = MB_YESNO | MB_DEFBUTTON2;
        break;
    case Box::StopQuestion:
        type = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
        break;
    case Box::ReplaceOrSkip:
        type = MB_YESNOCANCEL | MB_DEFBUTTON2;
        break;
    case Box::SummaryAllConverted:
        type = MB_YESNO | MB_ICONINFORMATION;
        break;
    case Box::SummaryNotAll:
        type = MB_YESNO | MB_ICONWARNING;
        break;
    }
    switch (platform::AfxMessageBox(text.c_str(), type)) {
    case IDYES:
        return Answer::Yes;
    case IDNO:
        return Answer::No;
    case IDCANCEL:
        return Answer::Cancel;
    default:
        break;
    }
    return Answer::Ok;
}

}  // namespace tessaro
