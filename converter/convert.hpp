// The converter program: command line, the order of the steps (open both
// files, convert the header, then the records) and the loop over the records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "messages.hpp"
#include "systemfile.hpp"
#include "textwriter.hpp"

namespace lambrec {

struct ConverterProgram {
    TextFlavor text;
    std::string_view summaryTitle;  // first line of the success summary
};

inline constexpr ConverterProgram kWavelengthProgram{{"Wavelength", 4}, "Wavelength Convert"};
inline constexpr ConverterProgram kQuantityProgram{{"Physical quantity", 0}, "Physical quantity Convert"};

// A start line or line count read as atol reads it, saturated to 32 bits.
std::int32_t ReadLineNumber(const char* text);

// Which records are converted: `skip` are passed over first (0 or less:
// none), then at most `count` are converted (0 or less: all that remain).
struct RecordRange {
    std::int32_t skip = 0;
    std::int32_t count = 0;
};

enum class RecordLoopEnd { kDone, kReadFailed, kWriteFailed };

struct RecordLoopResult {
    RecordLoopEnd end;
    std::int64_t lines;  // converted
};

// Converts the records that follow the header; `data` stands at the first
// record. Records that arrive in pieces are converted as they complete, and
// a read that comes back short (a pipe) hands the lines so far to the text.
RecordLoopResult ConvertRecords(ByteSource& data, int channels, int valueOffset, RecordRange range, TextSink& sink);

// Runs one conversion; argv[0] is the program name. The messages go to
// `standardOutput`, whose file the text file may not be. Returns the exit status.
int RunConverter(int argc, const char* const* argv, const ConverterProgram& program,
                 std::FILE* standardOutput = stdout);

}  // namespace lambrec
