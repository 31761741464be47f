// What the threaded conversion asks of the system: reads at a position of
// the data file, room for the text file ahead of the writes, and the
// processors it may use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace lambrec {

// Asks the file system to set aside the blocks of [from, from + length)
// without changing the file's length, so that a reader never sees more than
// was written. False where the file system cannot.
bool ReserveFileSpace(std::FILE* file, std::uint64_t from, std::uint64_t length);

// Gives the file the length of what was written (its current position),
// which frees what ReserveFileSpace set aside past it.
bool CutToWritten(std::FILE* file);

// Up to n bytes of the file behind `native` (a DataFileReader's) from
// `offset`, leaving its position alone: the count, 0 at the end, or -1 when
// reading failed. Safe to call from several threads at once.
std::ptrdiff_t ReadAt(std::intptr_t native, unsigned char* p, std::size_t n, std::uint64_t offset);

// Processors this process may run on, at least 1.
int UsableProcessors();

}  // namespace lambrec
