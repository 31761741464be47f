// Rules of a conversion job, free of any window system.
//
// Every text is a byte string in the system's ANSI code page, exactly as an
// edit field holds it; the functions that search or quote one are told which
// bytes lead a double-byte character. Its user-visible texts are Chinese, in
// code page 936. The functions are pure and keep no state between calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ansichars.hpp"

namespace tessaro {

inline constexpr std::string_view kQuantitySuffix = "pv.txt";
inline constexpr std::string_view kWavelengthSuffix = "wl.txt";
inline constexpr std::string_view kQuantityConverter = "quanrec.exe";
inline constexpr std::string_view kWavelengthConverter = "lambrec.exe";
inline constexpr std::string_view kViewer = "Notepad.exe";
inline constexpr std::string_view kShellVerb = "open";
// Shown before a rejected line count is replaced: "参数设置错误！" in CP936.
inline constexpr std::string_view kRangeRejectedMessage = "\xb2\xce\xca\xfd\xc9\xe8\xd6\xc3\xb4\xed\xce\xf3\xa3\xa1";

// Base name shared by both output files: the part of the last path component
// (after the last backslash) before its first full stop, unless that full
// stop leads the name. Steps over whole characters.
std::string OutputBaseName(std::string_view sourceText, LeadBytePredicate isLead);

struct OutputPaths {
    std::string quantityPath;
    std::string wavelengthPath;
};
// Folder, one backslash unless the folder's last character already is one,
// base name, then the suffix.
OutputPaths MakeOutputPaths(std::string_view sourceText, std::string_view folderText, LeadBytePredicate isLead);

struct LineRangeCheck {
    bool accepted = true;
    std::string replacement;  // new line-count text when rejected
};
// Accepts a line count above the start line, any count for start line 0,
// and at the start line 2147483647 the count 2147483647. A rejection's
// replacement is always accepted by the next call.
LineRangeCheck CheckLineRange(std::string_view startText, std::string_view countText);

// The argument string of one converter: the four texts joined by spaces, each
// passed through QuoteArgument.
std::string ConverterArguments(std::string_view dataFile, std::string_view textFile, std::string_view startLine,
                               std::string_view lineCount, LeadBytePredicate isLead);

// One argument quoted for a Windows command line when it is empty or holds a
// space, a tab or a double quote; any other text is returned unchanged.
// SplitArguments gives the text back, unless its last byte is a lead byte
// without a trail byte.
std::string QuoteArgument(std::string_view text, LeadBytePredicate isLead);

// Splits a command-line argument string the way the C runtime builds argv,
// taking a double-byte character as one unit. For the tests and the fuzz
// target, which check that QuoteArgument's strings split back; the program
// itself never splits.
std::vector<std::string> SplitArguments(std::string_view arguments, LeadBytePredicate isLead);

struct ConversionJob {
    std::string sourceFile;
    std::string quantityFile;
    std::string wavelengthFile;
    std::string startLine;
    std::string lineCount;
};

enum class JobStepKind { Notice, StartHidden, AskThenRun };

// Which of the job's two text files a step concerns.
enum class OutputKind { None, Quantity, Wavelength };

struct JobStep {
    JobStepKind kind = JobStepKind::Notice;
    std::string message;      // Notice, AskThenRun
    std::string program;      // StartHidden: bare converter name; AskThenRun: bare viewer name
    std::string arguments;    // StartHidden: converter arguments; AskThenRun: viewer arguments
    std::string commandLine;  // AskThenRun: program + " " + arguments
    // StartHidden: the text file the converter writes; AskThenRun: the file
    // the viewer opens. As the job's field holds it, unquoted.
    std::string file;
    std::string dataFile;                  // StartHidden: the data file the converter reads
    // StartHidden: the range as the converter reads its two numbers.
    std::int32_t startLine = 0;
    std::int32_t lineCount = 0;
    OutputKind output = OutputKind::None;  // StartHidden, AskThenRun
    // AskThenRun: index (in the plan) of the StartHidden step whose result
    // this question reports. The caller waits for every started converter
    // before the first such question and passes the outcome to ReportOutcome.
    int reportsOn = -1;
};

std::vector<JobStep> PlanConversion(const ConversionJob& job, LeadBytePredicate isLead);

// How one converter of a job ended.
struct ConverterOutcome {
    bool started = false;
    unsigned long exitStatus = 0;  // when it ended on its own
    bool stopped = false;          // ended by the user before it finished
    bool textFileEmpty = false;    // looked at after status 0
};

// The step to carry out for a question once its converter has ended: the
// question itself after a success, otherwise a Notice that names the start's
// program, what its end means to the user (and the status), and the file
// concerned: the data file when that is at fault, else the text file.
JobStep ReportOutcome(const JobStep& question, const JobStep& start, const ConverterOutcome& outcome);

}  // namespace tessaro
