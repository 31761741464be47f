// The file operations of the checks before a job: folders and empty files
// created so that they can be removed again when the job does not start.
#pragma once

#include <string>
#include <vector>

#include "files.hpp"

namespace platform {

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
