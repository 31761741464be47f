// What the converters tell on standard output and the exit status that goes
// with it. Every text is written here and nowhere else.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "systemfile.hpp"

namespace lambrec {

enum ExitStatus : int {
    kSuccess = 0,
    kUsage = 1,
    kCannotRead = 2,
    kCannotWrite = 3,
    kFormatError = 4,
    kVersionError = 5,
    kWriteFailed = 6,
    kReadFailed = 7,
    kOutOfMemory = 8,
    kSensorTableError = 9,
};

struct TableFault;

// What is wrong with a sensor table, as one line without its end.
std::string SensorTableMessage(std::string_view tablePath, const TableFault& fault);

// The command line is wrong: no file is named yet.
int ShowUsage(std::FILE* out);

// The messages of one conversion, which name its two files. Each one that
// ends the run gives the exit status to end with.
class Messages {
public:
    Messages(std::FILE* out, const char* dataPath, const char* textPath)
        : out_(out), dataPath_(dataPath), textPath_(textPath) {}

    void Summary(std::string_view title, std::int64_t lines, std::int64_t bytes) const;

    int CannotRead() const;
    // `why` is what OpenTextFile refused the text file for.
    int CannotWrite(TextFileOpen why) const;
    int WrongMagic(std::string_view leadingText) const;
    int WrongVersion() const;
    int NegativeChannelCount(int count) const;
    int WriteFailed() const;
    int ReadFailed() const;
    int OutOfMemory() const;
    int SensorTableError(std::string_view tablePath, const TableFault& fault) const;

private:
    std::FILE* out_;
    const char* dataPath_;
    const char* textPath_;
};

}  // namespace lambrec
