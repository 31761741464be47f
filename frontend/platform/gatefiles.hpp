// The file operations of the checks before a job: a folder's entries, and
// folders and empty files created so that they can be removed again when
// the job does not start.
#pragma once

#include <string>
#include <vector>

#include "files.hpp"

namespace platform {

// The names of a folder's entries that the ANSI code page holds exactly
// (others cannot be a field's name); none for a folder that cannot be read.
std::vector<std::string> FolderEntries(const FilePath& folder);

// The last name of the path, as the system holds it after making it full.
std::string LastName(const FilePath& path);

// Creates the folder and each missing one above it; `created` gets those
// this call made, the outermost first. True when it exists afterwards.
bool CreateFoldersNoting(const FilePath& folder, std::vector<FilePath>& created);

bool RemoveEmptyFolder(const FilePath& folder);

// An empty file made where nothing was: Created, or Existed when a file or
// folder is there already (also by another name of the same file), or
// Failed.
enum class NewFile { Created, Existed, Failed };
NewFile CreateEmptyFile(const FilePath& path);

}  // namespace platform
