// A job's files held in memory: full paths with backslashes, files with
// their bytes and folders, and the failures a real disk can show (a file
// another program holds so that it cannot be renamed, a folder that cannot
// be created).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "jobdisk.hpp"

namespace tessaro::testing {

// Plays a disk out of plain maps and sets that a test can fill and inspect directly. File lookups
// first pass the path through the table of other names, while folders are matched by the path as
// given. Creating, moving and removing change the same containers that later queries read, and the
// failure sets are consulted at the moment of each operation. Paths are compared byte for byte, so
// case and spelling count.
class MemoryDisk : public JobDisk {
public:
    using Files = std::map<std::string, std::string>;

    Files files;
    std::set<std::string> folders;
    // Looked up by the file's own name, so an entry under another name has no effect.
    std::set<std::string> held;                     // cannot be renamed or removed
    // Holds the files' own names. No operation here is refused because of an entry; removing or
    // moving the file drops it.
    std::set<std::string> heldByJob;                // held by the job against other programs
    std::set<std::string> refused;                  // folders and files that cannot be created
    // Consulted only by MoveWithoutReplacing, with the parent of the source path as given.
    std::set<std::string> readOnly;                 // folders whose files cannot be renamed
    std::map<std::string, std::string> otherNames;  // another name -> the file's name

    // Resolves one step only: a name that leads to another alias is not followed further.
    std::string NameOf(const std::string& path) const {
        const auto other = otherNames.find(path);
        return other == otherNames.end() ? path : other->second;
    }

    PathFound WhatIsAt(const std::string& path) override {
        if (files.count(NameOf(path))) return PathFound::File;
        return folders.count(path) ? PathFound::Folder : PathFound::Nothing;
    }
    std::optional<std::uint64_t> SizeOf(const std::string& path) override {
        const auto file = files.find(NameOf(path));
        if (file == files.end()) return std::nullopt;
        return file->second.size();
    }
    bool SameFile(const std::string& a, const std::string& b) override {
        return files.count(NameOf(a)) && NameOf(a) == NameOf(b);
    }
    // Hashes the resolved name, so two names of one file give the same number.
    std::optional<std::uint64_t> FileNumberOf(const std::string& path) override {
        if (!files.count(NameOf(path))) return std::nullopt;
        return std::hash<std::string>{}(NameOf(path));
    }
    std::string FullPath(const std::string& path) override { return path; }
    std::string ParentOf(const std::string& path) override {
        const std::size_t slash = path.find_last_of('\\');
        // A path with a single backslash has no parent here: "C:\a\b" gives "C:\a", but "C:\a"
        // gives an empty string.
        return slash == std::string::npos || path.find('\\') == slash ? std::string() : path.substr(0, slash);
    }
    bool RemoveFile(const std::string& path) override {
        // The job's own hold goes first, and stays gone even if the removal then fails.
        heldByJob.erase(NameOf(path));
        return !held.count(NameOf(path)) && files.erase(NameOf(path)) == 1;
    }
    bool CreateFolder(const std::string& folder) override {
        if (refused.count(folder) || WhatIsAt(folder) != PathFound::Nothing) return false;
        const std::string parent = ParentOf(folder);
        // An empty parent passes, so "C:\a" can be created with no folder entry for the drive.
        if (!parent.empty() && WhatIsAt(parent) != PathFound::Folder) return false;
        folders.insert(folder);
        return true;
    }
    bool RemoveEmptyFolder(const std::string& folder) override {
        for (const auto& [path, bytes] : files)
            if (ParentOf(path) == folder) return false;
        for (const std::string& inner : folders)
            if (ParentOf(inner) == folder) return false;
        return folders.erase(folder) == 1;
    }
    NewFile CreateEmptyFile(const std::string& path) override {
        // Tested before the refusals, so a refused path that already exists reports Existed.
        if (WhatIsAt(path) != PathFound::Nothing) return NewFile::Existed;
        if (refused.count(path) || WhatIsAt(ParentOf(path)) != PathFound::Folder) return NewFile::Failed;
        files[path];
        return NewFile::Created;
    }
    void Hold(const std::string& path) override {
        if (files.count(NameOf(path))) heldByJob.insert(NameOf(path));
    }
    void Release(const std::string& path) override { heldByJob.erase(NameOf(path)); }
    MoveResult MoveWithoutReplacing(const std::string& from, const std::string& to) override {
        heldByJob.erase(NameOf(from));
        if (!files.count(NameOf(from)) || held.count(NameOf(from))) return MoveResult::Failed;
        // A taken name is reported ahead of a read-only folder when both apply.
        if (WhatIsAt(to) != PathFound::Nothing) return MoveResult::NameTaken;
        if (readOnly.count(ParentOf(from))) return MoveResult::ReadOnly;
        files[to] = files[NameOf(from)];
        files.erase(NameOf(from));
        return MoveResult::Moved;
    }
    bool MoveReplacing(const std::string& from, const std::string& to) override {
        heldByJob.erase(NameOf(from));
        heldByJob.erase(NameOf(to));
        // An absent target is no failure, but a held one is.
        if (!files.count(NameOf(from)) || held.count(NameOf(from)) || held.count(NameOf(to))) return false;
        files[to] = files[NameOf(from)];
        files.erase(NameOf(from));
        return true;
    }
};

}  // namespace tessaro::testing
