/*
 * Formats each message with stdio onto the stream it is given and returns the matching exit
 * status, so that a caller can report and end the run in one return statement. The stream and both
 * path pointers are held as given, not copied, so they must outlive the Messages object. The
 * sensor table text is built apart as a string, for use without such an object.
 */
#include "messages.hpp"

#include <cinttypes>

#include "datafile.hpp"
#include "sensortable.hpp"

namespace lambrec {

int ShowUsage(std::FILE* out) {
    std::fputs(
        "Need two file name to convert from data file to txt file, or start line and end line.\n"
        "e.g.\n"
        "DataFile\tTxtFile\tStartLineNumber<default 0>\tReadLineNumber<default 0>\n",
        out);
    return kUsage;
}

void Messages::Summary(std::string_view title, std::int64_t lines, std::int64_t bytes) const {
    // The title is a view that need not end in a NUL, so its size goes along as the precision,
    // which printf takes as an int.
    std::fprintf(out_, "%.*s\nLine: %" PRId64 ", Byte: %" PRId64 "\n", static_cast<int>(title.size()), title.data(),
                 lines, bytes);
}

int Messages::CannotRead() const {
    std::fprintf(out_, "Can not open '%s' to read data.\n", dataPath_);
    return kCannotRead;
}

int Messages::CannotWrite(TextFileOpen why) const {
    // No default label, so that a compiler can point out an enumerator added later; unhandled, it
    // would return the status with nothing printed.
    switch (why) {
    case TextFileOpen::IsTheDataFile:
        std::fprintf(out_, "Can not open '%s' to write data: it is the data file '%s'.\n", textPath_, dataPath_);
        break;
    case TextFileOpen::IsStandardOutput:
        std::fprintf(out_, "Can not open '%s' to write data: it is the file that standard output goes to.\n",
                     textPath_);
        break;
    case TextFileOpen::InUse:
        std::fprintf(out_, "Can not open '%s' to write data: it is in use by another program.\n", textPath_);
        break;
    case TextFileOpen::HoldsRecording:
        std::fprintf(out_, "Can not open '%s' to write data: it holds a realtime data file.\n", textPath_);
        break;
    case TextFileOpen::Opened:
    case TextFileOpen::CannotOpen:
        std::fprintf(out_, "Can not open '%s' to write data.\n", textPath_);
        break;
    }
    return kCannotWrite;
}

int Messages::WrongMagic(std::string_view leadingText) const {
    // %s needs a terminating NUL, which kMagic has because it views a whole string literal.
    std::fprintf(out_, "Input file format error. [%s]:[", kMagic.data());
    // May be empty, or all 2412 header bytes when none is NUL, so the length decides what is
    // written.
    std::fwrite(leadingText.data(), 1, leadingText.size(), out_);
    std::fputs("]\n", out_);
    return kFormatError;
}

int Messages::WrongVersion() const {
    std::fprintf(out_, "Input file Version  format error, need version: %d.%d\n", kVersionMajor, kVersionMinor);
    return kVersionError;
}

int Messages::NegativeChannelCount(int count) const {
    std::fprintf(out_, "Input file format error. channel count: %d\n", count);
    return kFormatError;
}

int Messages::WriteFailed() const {
    std::fprintf(out_, "Can not write data to '%s'.\n", textPath_);
    return kWriteFailed;
}

int Messages::ReadFailed() const {
    std::fprintf(out_, "Can not read data from '%s'.\n", dataPath_);
    return kReadFailed;
}

int Messages::OutOfMemory() const {
    std::fprintf(out_, "Not enough memory to convert '%s'.\n", dataPath_);
    return kOutOfMemory;
}

std::string SensorTableMessage(std::string_view tablePath, const TableFault& fault) {
    std::string s = "Sensor table error in '";
    s.append(tablePath).append("'");
    if (fault.line > 0) s.append(" line ").append(std::to_string(fault.line));
    return s.append(": ").append(fault.text).append(".");
}

int Messages::SensorTableError(std::string_view tablePath, const TableFault& fault) const {
    const std::string message = SensorTableMessage(tablePath, fault);
    std::fwrite(message.data(), 1, message.size(), out_);
    std::fputc('\n', out_);
    return kSensorTableError;
}

}  // namespace lambrec
