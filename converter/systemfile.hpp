// The converter's two files through the operating system: the data file
// opened and read, the text file opened, told apart from the data file and
// from standard output's file, locked and emptied. Whether the text file is
// the data file is decided on the open handles, never on paths, and the text
// file is emptied only after that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace lambrec {

// Where the data file's bytes come from: the file itself, or memory in tests.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to n bytes, as many as have arrived (at least one, unless at the
    // end): the count, 0 at the end, or -1 when reading failed.
    virtual std::ptrdiff_t ReadSome(unsigned char* p, std::size_t n) = 0;
};

// The data file, open for reading only. It takes no lock and lets others
// read, write and delete it meanwhile.
class DataFileReader final : public ByteSource {
public:
    DataFileReader() = default;
    DataFileReader(const DataFileReader&) = delete;
    DataFileReader& operator=(const DataFileReader&) = delete;
    ~DataFileReader() override;

    // False when the path cannot be opened for reading or names a folder.
    bool Open(const char* path);
    std::ptrdiff_t ReadSome(unsigned char* p, std::size_t n) override;
    // A file on disk, as opposed to a pipe, terminal or device.
    bool IsRegular() const { return regular_; }
    std::intptr_t Native() const { return native_; }

private:
    std::intptr_t native_ = -1;  // file descriptor, or HANDLE on Windows
    bool regular_ = false;
};

enum class TextFileOpen {
    Opened,
    CannotOpen,        // also when it cannot be emptied
    IsTheDataFile,
    IsStandardOutput,  // the regular file that `standardOutput` writes to
    InUse,             // another converter is writing it
};

struct TextFile {
    std::FILE* stream = nullptr;  // unbuffered, binary
    bool regular = false;         // a file on disk
};

// Opens the text file for writing without emptying it, refuses it when it is
// the data file or standard output's file, takes it for this process alone
// (a share mode on Windows, and on both builds an advisory lock of one byte
// beyond any data) and only then empties it.
TextFileOpen OpenTextFile(const char* path, const DataFileReader& data, std::FILE* standardOutput, TextFile& text);

}  // namespace lambrec
