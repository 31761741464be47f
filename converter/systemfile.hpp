// The converter's two files through the operating system: the data file
// opened and read, in order or at positions; the text file opened, told apart
// from the data file and from standard output's file, locked, emptied, its
// blocks reserved ahead as the free space allows and its length cut to what
// was written; the standard streams; and the processors the process may use. Whether the text file is
// the data file is decided on the open handles, never on paths, and the text
// file is emptied only after that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace lambrec {

// Where the data file's bytes come from: the file itself, or memory in tests.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to n bytes, as many as have arrived (at least one, unless at the
    // end): the count, 0 at the end, or -1 when reading failed.
    virtual std::ptrdiff_t ReadSome(unsigned char* p, std::size_t n) = 0;
};

// Reads at a position, from several threads at once.
class PositionalSource {
public:
    virtual ~PositionalSource() = default;
    // Up to n bytes from `offset`: the count, 0 at the end, or -1 when
    // reading failed. Fewer than n only at the end (as it stands now).
    virtual std::ptrdiff_t ReadAt(unsigned char* p, std::size_t n, std::uint64_t offset) = 0;
};

// The data file, open for reading only. It takes no lock and lets others
// read, write and delete it meanwhile.
class DataFileReader final : public ByteSource, public PositionalSource {
public:
    DataFileReader() = default;
    DataFileReader(const DataFileReader&) = delete;
    DataFileReader& operator=(const DataFileReader&) = delete;
    ~DataFileReader() override;

    // False when the path cannot be opened for reading or names a folder.
    bool Open(const char* path);
    std::ptrdiff_t ReadSome(unsigned char* p, std::size_t n) override;
    // Leaves the position of ReadSome alone; safe from several threads.
    std::ptrdiff_t ReadAt(unsigned char* p, std::size_t n, std::uint64_t offset) override;
    // A file on disk, as opposed to a pipe, terminal or device.
    bool IsRegular() const { return regular_; }
    std::intptr_t Native() const { return native_; }

private:
    std::intptr_t native_ = -1;  // file descriptor, or HANDLE on Windows
    bool regular_ = false;
};

enum class TextFileOpen {
    Opened,
    CannotOpen,  // also when it cannot be emptied
    IsTheDataFile,
    IsStandardOutput,  // the regular file that `standardOutput` writes to
    InUse,             // another converter is writing it
    HoldsRecording,    // it starts as a data file that the converter reads
};

struct TextFile {
    std::FILE* stream = nullptr;  // unbuffered, binary
    bool regular = false;         // a file on disk
};

// Opens the text file for writing without emptying it, refuses it when it is
// the data file or standard output's file, takes it for this process alone
// (a share mode on Windows, and on both builds an advisory lock of one byte
// beyond any data), refuses a file on disk that starts as a data file the
// converter would read (its magic and version), and only then empties it.
TextFileOpen OpenTextFile(const char* path, const DataFileReader& data, std::FILE* standardOutput, TextFile& text);

// Bytes free to this process on the file system of the text file's stream;
// 0 where the system does not tell. Throws nothing, also when memory is short.
std::uint64_t FreeSpace(std::FILE* text);

// Asks the file system to set aside the blocks of [from, from + length) of
// the text file's stream without changing its length, so that a reader never
// sees more than was written. False where the file system cannot.
bool ReserveFileSpace(std::FILE* text, std::uint64_t from, std::uint64_t length);

// Gives the text file the length of what was written (its stream's current
// position), which frees what ReserveFileSpace set aside past it.
bool CutToWritten(std::FILE* text);

enum class WholeFile { Read, Missing, CannotRead, TooLarge };

// A small file's bytes: a sensor table. Missing when nothing is at the path
// (nor its folder); a folder or a file that cannot be opened cannot be read.
WholeFile ReadWholeFile(const char* path, std::string& bytes);

// Opens the standard descriptors 0, 1 and 2 that are not open onto the null
// device, so that no file opened later takes their numbers and is taken for
// standard output.
void OpenMissingStandardStreams();

// Processors this process may run on, at least 1.
int UsableProcessors();

}  // namespace lambrec
