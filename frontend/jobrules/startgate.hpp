// The checks before a job starts, free of any window system. The app
// gathers facts about each path of the job; NextGateStep takes the job and
// those facts and says what comes next: the first refusal, a question, a
// look it still needs, or the start with the job's plan. The app shows the
// refusal or asks the question, acts on the answer, and asks again.
//
// Texts are byte strings in the ANSI code page; the caller says which bytes
// lead a double-byte character. Messages are in code page 936.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ansichars.hpp"
#include "jobdisk.hpp"
#include "jobplan.hpp"
#include "jobrules.hpp"
#include "recording.hpp"

namespace tessaro {

// How opening a path to read it went.
enum class OpenAnswer { OnDisk, NotOnDisk, NotFound, Refused };

// Whether a converter could write a text file.
enum class WriteAnswer { Writable, Denied, InUse };

// What the app found at one path of the job. A path whose text is empty or
// names a device is never opened.
struct PathFacts {
    PathFound found = PathFound::Nothing;
    // The entries of its folder that its name finds regardless of case, as
    // full paths in byte order: more than one in a folder that tells names
    // apart by case.
    std::vector<std::string> reachedByCase;
    // Existing files on disk that the system shows to be one file (a hard
    // link, a short 8.3 name, another drive onto the same folder) share a
    // number; none for a path that was not opened as a file on disk.
    std::optional<int> fileNumber;
};

struct SourceFacts : PathFacts {
    OpenAnswer open = OpenAnswer::NotFound;
    std::optional<std::uint64_t> size;      // of a file on disk
    std::optional<RecordingHeader> header;  // its first bytes, of a file on disk
};

// What a data file's facts say of the range to convert: its channels and the
// records of the range (0 and 0 for no recording).
struct RangeSize {
    int channels = 0;
    std::uint64_t records = 0;
};
RangeSize RangeSizeOf(const SourceFacts& source, std::string_view startLine, std::string_view lineCount);

struct OutputFacts : PathFacts {
    bool readOnly = false;  // a file with the read-only attribute
    // The folder that would hold the file when no folder is there, as the
    // user is shown it (made full).
    std::optional<std::string> missingFolder;
    // Learnt only when the rule asks: the look may create the file for a moment.
    std::optional<WriteAnswer> write;
    bool notOnDisk = false;      // it opens as a device or a pipe (Wine shows a Unix one as no file)
    bool createdByGate = false;  // created empty when the rule asked, so that it exists for the identity checks
};

// The two text files in this order, and the facts in the same order.
inline constexpr std::array<OutputKind, 2> kOutputKinds = {OutputKind::Quantity, OutputKind::Wavelength};

struct JobFacts {
    std::string currentFolder;     // a full path, which relative paths are taken from
    std::string programFolder;     // the folder that holds the program and the converters
    std::string missingConverter;  // the first converter not found there, if any
    SourceFacts source;
    std::array<OutputFacts, 2> outputs;  // as kOutputKinds
    bool replaceAgreed = false;          // Yes to the question before existing files are replaced

    OutputFacts& Output(OutputKind output) { return outputs[TraitsOf(output).index]; }
    const OutputFacts& Output(OutputKind output) const { return outputs[TraitsOf(output).index]; }
};

// The steps of the checks before a job, of one recording (NextGateStep) and
// of several (NextBatchStep).

// The job does not start; the notice says why.
struct GateRefusal {
    std::string notice;
};
// Yes/No: Yes creates the folders, then the gate asks again; No ends the job.
struct GateCreateFolders {
    std::string question;
    std::vector<std::string> folders;    // as shown, each once
    std::vector<std::string> textFiles;  // of one recording: whose folder each one is, as the job names them
};
// One recording: Yes/No, Yes sets replaceAgreed, then the gate asks again; No
// ends the job. Several: Yes/No/Cancel, No the default (see NextBatchStep).
struct GateReplaceFiles {
    std::string question;
};
// Several recordings, some of which cannot be converted: Yes/No, Yes converts
// the others.
struct GateConvertOthers {
    std::string question;
};
// The user said no: the job does not start.
struct GateEnd {};
// The rule needs the write answer of this text file.
struct GateProbeWrite {
    OutputKind output;
    std::string textFile;  // as the job names it
};
// The text files that do not exist yet are to be created empty, so that
// two names of one new file show as one file as existing ones do; then the
// gate asks again. The app removes them when the job does not start.
struct GateCreateOutputs {
    std::vector<OutputKind> outputs;
};
struct GateStart {
    JobPlan plan;
    std::string notice;  // several recordings: shown before they start
};
using GateStep = std::variant<GateRefusal, GateCreateFolders, GateReplaceFiles, GateConvertOthers, GateProbeWrite,
                              GateCreateOutputs, GateEnd, GateStart>;

// In this order: refuses a job whose converter is missing, or a field that
// names a "\\?\" path no other program could reach; refuses a job whose
// fields name one file (by their text, and by the identity of files that
// exist), a data file that is missing, no file on disk, cannot be read,
// reaches several files by case or is no recording the converters will
// convert from the start line, and a text file that is not named, is a
// folder, a device or a pipe, or reaches several files by case; offers to
// create the folders of the text files that are missing; refuses a text
// file that cannot be written; asks before text files that already exist
// are replaced; has the missing text files created, which the first checks
// then see.
GateStep NextGateStep(const ConversionJob& job, const JobFacts& facts, LeadBytePredicate isLead);

// The refusal of the data file alone, as NextGateStep gives it, or empty:
// for each recording of a job of several.
std::string DataFileRefusal(std::string_view sourceFile, std::string_view startLine, const SourceFacts& facts,
                            LeadBytePredicate isLead);
// Why the quick look cannot open the data file, in the checks' words after
// "无法预览! " instead of "转换未开始! ": a pipe or a device, a file shorter
// than its header, and so on; empty when it can. A recording with no whole
// record opens (and gives no range).
std::string QuickLookRefusal(std::string_view sourceFile, const SourceFacts& facts, LeadBytePredicate isLead);

// Which fields of a job name the same file. Sameness is transitive, so
// either no pair, one pair, or all three clash.
struct FieldClashes {
    bool quantityIsWavelength = false;
    bool quantityIsSource = false;
    bool wavelengthIsSource = false;

    bool Any() const { return quantityIsWavelength || quantityIsSource || wavelengthIsSource; }
};
// By their texts alone.
FieldClashes FindFieldClashes(const ConversionJob& job, std::string_view currentFolder, LeadBytePredicate isLead);

// The notice that refuses the job: the dialog's labels of the fields that
// clash, then the text of the first of them. Empty when nothing clashes.
std::string ClashNotice(const FieldClashes& clashes, const ConversionJob& job);

// The Yes/No question asked before anything starts, naming the output files
// that already exist, one per line.
std::string ReplaceQuestion(const std::vector<std::string>& existingFiles);

enum class SourceProblem { None, Empty, Missing, Unreadable, Folder, NotOnDisk };
enum class OutputProblem { None, Empty, Folder, ReadOnly, InUse };

// The notices that refuse a job; each begins "转换未开始! " and names the
// field, then the file.
std::string SourceRefusal(SourceProblem problem, std::string_view sourceFile);
std::string OutputRefusal(OutputKind output, OutputProblem problem, std::string_view file);
std::string FolderNotCreatedNotice(std::string_view folder);

// The Yes/No question before missing folders are created, one per line.
std::string CreateFoldersQuestion(const std::vector<std::string>& folders);

}  // namespace tessaro
