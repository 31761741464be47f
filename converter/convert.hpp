// The converter program: command line and the order of the steps (find the
// sensor table, open both files, convert the header, then the records by one
// of the record loops).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "textwriter.hpp"

namespace lambrec {

struct ConverterProgram {
    TextFlavor text;
    std::string_view summaryTitle;  // first line of the success summary
    bool readsSensorTables = false;
};

inline constexpr ConverterProgram kWavelengthProgram{{"Wavelength", 4}, "Wavelength Convert"};
inline constexpr ConverterProgram kQuantityProgram{{"Physical quantity", 0}, "Physical quantity Convert", true};

// A start line or line count read as atol reads it, saturated to 32 bits.
std::int32_t ReadLineNumber(const char* text);

// Runs one conversion; argv[0] is the program name. The messages go to
// `standardOutput`, whose file the text file may not be. Returns the exit status.
int RunConverter(int argc, const char* const* argv, const ConverterProgram& program,
                 std::FILE* standardOutput = stdout);

}  // namespace lambrec
