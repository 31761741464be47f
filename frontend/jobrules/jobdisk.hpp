// What a job does to the user's files and what it asks the user, as two
// small interfaces: the dialog's go through the system and its message
// boxes, the tests' through files and answers held in memory. Paths are
// texts in the ANSI code page as the fields hold them; each is made full
// against the current folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessaro {

// What the system finds at a path.
enum class PathFound { Nothing, File, Folder };

// How a rename that never replaces went: NameTaken by anything, a dangling
// link too; ReadOnly where the folder or the file may not be changed.
enum class MoveResult { Moved, NameTaken, ReadOnly, Failed };

// How creating an empty file where nothing was went: Existed when a file or
// folder is there already (also by another name of the same file).
enum class NewFile { Created, Existed, Failed };

class JobDisk {
public:
    virtual ~JobDisk() = default;

    virtual PathFound WhatIsAt(const std::string& path) = 0;
    // A file's size; none for a folder or a name that finds nothing.
    virtual std::optional<std::uint64_t> SizeOf(const std::string& path) = 0;
    // Whether one existing file is found at both paths, by its identity.
    virtual bool SameFile(const std::string& a, const std::string& b) = 0;
    // A number an existing file shows under each of its names (two files on
    // two volumes may share it); none where no file is.
    virtual std::optional<std::uint64_t> FileNumberOf(const std::string& path) = 0;
    // The path made full; empty when it cannot be made.
    virtual std::string FullPath(const std::string& path) = 0;
    // The folder that holds it, made full; empty at a root.
    virtual std::string ParentOf(const std::string& path) = 0;

    virtual bool RemoveFile(const std::string& path) = 0;
    // One folder whose parent exists.
    virtual bool CreateFolder(const std::string& folder) = 0;
    virtual bool RemoveEmptyFolder(const std::string& folder) = 0;
    virtual NewFile CreateEmptyFile(const std::string& path) = 0;
    // Renames, never over anything that is there.
    virtual MoveResult MoveWithoutReplacing(const std::string& from, const std::string& to) = 0;
    // Renames in one step, replacing the file that is there.
    virtual bool MoveReplacing(const std::string& from, const std::string& to) = 0;
    // Holds a file this job created open, so that no other program removes
    // or renames it (to put a link to a recording at its name), until
    // Release or until the job itself removes or renames it.
    virtual void Hold(const std::string& path) = 0;
    virtual void Release(const std::string& path) = 0;
};

// The boxes a job shows, each with its buttons and default.
enum class Box {
    Notice,               // OK
    Information,          // OK under the information icon: what will run, nothing wrong
    YesNo,                // Yes the default
    YesNoDefaultNo,       // No the default
    StopQuestion,         // the question whether to stop: Yes/No, No the default
    ReplaceOrSkip,        // Yes/No/Cancel, No the default
    SummaryAllConverted,  // Yes/No under the information icon
    SummaryNotAll,        // Yes/No under the warning icon
};
enum class Answer { Ok, Yes, No, Cancel };

class JobQuestions {
public:
    virtual ~JobQuestions() = default;
    virtual Answer Ask(const std::string& text, Box box) = 0;
    void Tell(const std::string& notice) { Ask(notice, Box::Notice); }
    bool Agreed(const std::string& question, Box box) { return Ask(question, box) == Answer::Yes; }
};

}  // namespace tessaro
