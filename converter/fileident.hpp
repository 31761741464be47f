// File identity: whether a path names a file that is already open.
#pragma once

#include <cstdio>

namespace lambrec {

// True when `path` names the very file that `open` reads, through whatever
// spelling, hard link or symbolic link. False when `path` does not exist yet.
bool IsSameFile(std::FILE* open, const char* path);

}  // namespace lambrec

namespace lambrec {

// True when the open stream reads a directory (some platforms open those).
bool IsDirectory(std::FILE* open);

}  // namespace lambrec
