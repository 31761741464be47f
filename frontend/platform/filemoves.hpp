// Renaming a file, with or without replacing what is at the new name,
// whether a file could be renamed now, and reading a whole file in large
// pieces.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "files.hpp"

namespace platform {

// ReadOnly: the folder or the file may not be changed; Failed: anything
// else, such as another program holding the file open.
enum class MoveResult { Moved, NameTaken, ReadOnly, Failed };
// Renames from to to, never over anything that is there: a file, a folder,
// or a symbolic link, also one whose target is gone.
MoveResult MoveWithoutReplacing(const FilePath& from, const FilePath& to);
// Renames from to to in one step, replacing the file that is there.
bool MoveReplacing(const FilePath& from, const FilePath& to);

// Whether the file could be renamed now: InUse while another program holds
// it open without letting others rename it.
enum class MoveProbe { Movable, InUse, Denied };
MoveProbe ProbeMove(const FilePath& path);

// Hands the file's bytes from offset from to take, in pieces of a megabyte,
// up to its end or at most most bytes: how many it handed; none when the
// file cannot be opened or a read fails.
std::optional<std::uint64_t> ReadInPieces(const FilePath& path, std::uint64_t from, std::uint64_t most,
                                          const std::function<void(const char*, std::size_t)>& take);

}  // namespace platform
