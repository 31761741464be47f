// Rules of a conversion job, free of any window system.
//
// Every text is a byte string in the system's ANSI code page, exactly as an
// edit field holds it; the functions that search or quote one are told which
// bytes lead a double-byte character. Its user-visible texts are Chinese, in
// code page 936 (usertexts.hpp). The functions are pure and keep no state
// between calls.
//
// A job travels one way: the dialog fills a ConversionJob; the checks, the
// plan, the runner, the watch and the reports each read what they need from
// it, and a step of the plan names the text file it concerns by its kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansichars.hpp"
#include "usertexts.hpp"

namespace tessaro {

inline constexpr std::string_view kQuantityConverter = "quanrec.exe";
inline constexpr std::string_view kWavelengthConverter = "lambrec.exe";
inline constexpr std::string_view kViewer = "Notepad.exe";

// Base name shared by both output files: the part of the last path component
// (after the last backslash) before its first full stop, unless that full
// stop leads the name. Steps over whole characters.
std::string OutputBaseName(std::string_view sourceText, LeadBytePredicate isLead);
// The same cut at the last full stop: the whole name before the extension.
std::string WholeBaseName(std::string_view sourceText, LeadBytePredicate isLead);

struct OutputPaths {
    std::string quantityPath;
    std::string wavelengthPath;
};
// Folder, one backslash unless the folder's last character already is one,
// base name, then the suffix.
OutputPaths MakeOutputPaths(std::string_view sourceText, std::string_view folderText, LeadBytePredicate isLead);
// The same from a base name already taken.
OutputPaths OutputPathsOfBase(std::string_view baseName, std::string_view folderText, LeadBytePredicate isLead);

// Reads a range field the way the converters read it: leading white space,
// an optional sign, decimal digits; no digits read as 0, and a value outside
// 32 bits saturates instead of wrapping.
std::int32_t ReadLineNumber(std::string_view text);

// The records a start line and a line count select, as the converters take
// them: the start line's records are skipped (none for 0 or less), and the
// line count's records after them converted (all that remain for 0 or less).
struct LineRange {
    std::uint32_t skipped = 0;
    std::uint32_t count = 0;  // 0: all that remain
    bool operator==(const LineRange&) const = default;
};
// Every pair of texts is accepted as typed: the fields are read, never
// written. Whether the recording holds the range is told at OK.
LineRange CheckLineRange(std::string_view startText, std::string_view countText);

// The field texts that select count records after the first skipped ones;
// none when either is beyond what a field reads (2147483647).
struct LineRangeTexts {
    std::string startLine, lineCount;
};
std::optional<LineRangeTexts> TextsForRecords(std::uint64_t skipped, std::uint64_t count);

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

// Which of the job's two text files, and so which converter, a step concerns.
enum class OutputKind { None, Quantity, Wavelength };

// Which field of the dialog a notice names: the data file or one of the text files.
enum class JobField { Source, Quantity, Wavelength };

// All that sets the two kinds of text file apart.
struct OutputTraits {
    std::string_view converter;            // the bare name of the program that writes it
    std::string_view suffix;               // what its name adds to the data file's base name
    std::string ConversionJob::*textFile;  // the job's field that names it
    JobField field;                        // the dialog's field that shows it
    std::size_t index;                     // its place in whatever is kept for each kind, quantity first
    const texts::UserText* word;           // what the notices call it
};

// The traits of Quantity or Wavelength; None, which names no file, has the
// quantity's.
const OutputTraits& TraitsOf(OutputKind output);

// The job's text file of that kind, as its field holds it; empty for None.
std::string_view TextFileOf(const ConversionJob& job, OutputKind output);

// The bare name of the converter that writes that kind of text file.
std::string_view ConverterOf(OutputKind output);

enum class JobStepKind { Notice, AskThenRun };

// What one step carries out; the files and the range it concerns are the
// job's, found through output.
struct JobStep {
    JobStepKind kind = JobStepKind::Notice;
    std::string message;    // Notice, AskThenRun
    std::string program;    // AskThenRun: bare viewer name
    std::string arguments;  // AskThenRun: viewer arguments
    // AskThenRun: the file the viewer opens, and the converter whose end the
    // question reports.
    OutputKind output = OutputKind::None;
};

// The job's steps: its notice, then a question for each text file. The
// caller starts both converters after the notice, waits for them before the
// first question and passes each converter's end to ReportOutcome.
std::vector<JobStep> PlanConversion(const ConversionJob& job, LeadBytePredicate isLead);

// The exit statuses of the converters, the same for both; matched by these
// names only.
namespace exit_status {
inline constexpr unsigned long kConverted = 0;
inline constexpr unsigned long kCannotOpenSource = 2;
inline constexpr unsigned long kCannotWriteText = 3;
inline constexpr unsigned long kNotRealtimeFile = 4;
inline constexpr unsigned long kNotVersion12 = 5;
inline constexpr unsigned long kWritingFailed = 6;
inline constexpr unsigned long kCannotReadSource = 7;
inline constexpr unsigned long kOutOfMemory = 8;
// quanrec only: the data file's sensor table cannot be used.
inline constexpr unsigned long kSensorTableFault = 9;
}  // namespace exit_status

// How one converter of a job ended.
struct ConverterOutcome {
    bool started = false;
    unsigned long exitStatus = 0;  // when it ended on its own
    bool stopped = false;          // ended by the user before it finished
    bool textFileEmpty = false;    // looked at after kConverted
    bool textFileRemoved = false;  // stopped: its incomplete text file is gone
    // After kConverted, when the text file holds its header block and no record
    // line: the records the data file holds (the start line is at or past them).
    std::optional<std::uint64_t> recordsInDataFile = std::nullopt;
    // After status 0: the text file holds fewer record lines than the records
    // the job set out to convert (the converter was ended from outside).
    bool unfinished = false;
    // What became of a text file that is no whole result: the earlier file
    // the user agreed to replace is back, or the empty file it left is gone.
    bool earlierKept = false;
    bool noTextFileLeft = false;
    // The earlier file could not be put back: the attempt of AsideName
    // whose name it still waits under; 0 when it is back or there is none.
    unsigned earlierLeftAside = 0;
};

// The step to carry out for a question once its converter has ended: the
// question itself after a success, otherwise a Notice that names the
// converter, what its end means to the user (and the status), and the file
// concerned: the job's data file when that is at fault, else the text file;
// and what became of a text file that is no whole result.
JobStep ReportOutcome(const ConversionJob& job, const JobStep& question, const ConverterOutcome& outcome,
                      LeadBytePredicate isLead);

}  // namespace tessaro
