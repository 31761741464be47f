#include "jobrules.hpp"

#include <cstdint>
#include <limits>
#include <utility>

#include "asidename.hpp"
#include "usertexts.hpp"

namespace tessaro {

using namespace texts;

namespace {

constexpr OutputTraits kQuantityTraits{.converter = kQuantityConverter,
                                       .suffix = "pv.txt",
                                       .textFile = &ConversionJob::quantityFile,
                                       .field = JobField::Quantity,
                                       .index = 0,
                                       .word = &kQuantityWord};
constexpr OutputTraits kWavelengthTraits{.converter = kWavelengthConverter,
                                         .suffix = "wl.txt",
                                         .textFile = &ConversionJob::wavelengthFile,
                                         .field = JobField::Wavelength,
                                         .index = 1,
                                         .word = &kWavelengthWord};

// The sentence that tells what each failure status of the converters means.
struct StatusMeaning {
    unsigned long status;
    const UserText& notice;
    bool textFileAtFault;  // else the data file
};
constexpr StatusMeaning kStatusMeanings[] = {
    {exit_status::kCannotOpenSource, kCannotOpenSource, false},
    {exit_status::kCannotWriteText, kCannotWriteText, true},
    {exit_status::kNotRealtimeFile, kNotRealtimeFile, false},
    {exit_status::kNotVersion12, kWrongVersion, false},
    {exit_status::kWritingFailed, kWritingFailed, true},
    {exit_status::kCannotReadSource, kCannotReadSource, false},
    {exit_status::kOutOfMemory, kOutOfMemory, false},
    {exit_status::kSensorTableFault, kSensorTableFault, false},
};

bool NeedsQuotes(std::string_view text, LeadBytePredicate isLead) {
    if (text.empty()) return true;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, isLead)) {
        if (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '"') return true;
    }
    return false;
}

JobStep Question(const ConversionJob& job, const UserText& question, OutputKind output, LeadBytePredicate isLead) {
    const std::string_view file = TextFileOf(job, output);
    JobStep step;
    step.kind = JobStepKind::AskThenRun;
    step.message = Filled(question, {{"file", file}});
    step.program = std::string(kViewer);
    step.arguments = QuoteArgument(file, isLead);
    step.output = output;
    return step;
}

}  // namespace

std::int32_t ReadLineNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // One past the largest magnitude; stop accumulating there.
    constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
    std::int64_t magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > kCap) magnitude = kCap;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

const OutputTraits& TraitsOf(OutputKind output) {
    return output == OutputKind::Wavelength ? kWavelengthTraits : kQuantityTraits;
}

std::string_view TextFileOf(const ConversionJob& job, OutputKind output) {
    if (output == OutputKind::None) return {};
    return job.*TraitsOf(output).textFile;
}

std::string_view ConverterOf(OutputKind output) { return TraitsOf(output).converter; }

namespace {

// The last path component, cut at the full stop that `find` finds unless
// that full stop leads the name.
std::string BaseNameCutAt(std::string_view sourceText, LeadBytePredicate isLead,
                          std::size_t (*find)(std::string_view, char, LeadBytePredicate)) {
    std::string_view name = sourceText;
    const std::size_t slash = FindLastChar(sourceText, '\\', isLead);
    if (slash != std::string_view::npos) name = sourceText.substr(slash + 1);
    const std::size_t dot = find(name, '.', isLead);
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace

std::string OutputBaseName(std::string_view sourceText, LeadBytePredicate isLead) {
    return BaseNameCutAt(sourceText, isLead, FindFirstChar);
}

std::string WholeBaseName(std::string_view sourceText, LeadBytePredicate isLead) {
    return BaseNameCutAt(sourceText, isLead, FindLastChar);
}

OutputPaths OutputPathsOfBase(std::string_view baseName, std::string_view folderText, LeadBytePredicate isLead) {
    // The folder ends in a separator only when its last character is a
    // backslash: the 0x5C trail byte of a double-byte character is none, and
    // taking it for one would put the files beside the folder, not in it.
    std::string prefix(folderText);
    if (!EndsWithChar(folderText, '\\', isLead)) prefix += '\\';
    prefix += baseName;
    return {prefix + std::string(kQuantityTraits.suffix), prefix + std::string(kWavelengthTraits.suffix)};
}

OutputPaths MakeOutputPaths(std::string_view sourceText, std::string_view folderText, LeadBytePredicate isLead) {
    return OutputPathsOfBase(OutputBaseName(sourceText, isLead), folderText, isLead);
}

LineRange CheckLineRange(std::string_view startText, std::string_view countText) {
    const std::int32_t start = ReadLineNumber(startText);
    const std::int32_t count = ReadLineNumber(countText);
    return {static_cast<std::uint32_t>(start > 0 ? start : 0), static_cast<std::uint32_t>(count > 0 ? count : 0)};
}

std::optional<LineRangeTexts> TextsForRecords(std::uint64_t skipped, std::uint64_t count) {
    constexpr std::uint64_t kLimit = std::numeric_limits<std::int32_t>::max();
    if (skipped > kLimit || count > kLimit) return std::nullopt;
    return LineRangeTexts{std::to_string(skipped), std::to_string(count)};
}

// Both converters are MinGW programs whose argv comes from the C runtime's
// start-up parser. Under Wine that parser works on the wide command line, and
// the Windows runtime parses the ANSI one with lead-byte awareness: either
// way a double-byte character is one unit, and its 0x5C trail byte is no
// backslash. So only real backslashes are counted and doubled here, and the
// trail byte of a name ending in such a character is left alone before the
// closing quote; doubling it would leave a stray backslash and an escaped
// quote. SplitArguments follows the same parser.
//
// A text whose last byte is a lead byte without its trail byte cannot be
// passed intact: the parser pairs that byte with whatever follows it.
std::string QuoteArgument(std::string_view text, LeadBytePredicate isLead) {
    if (!NeedsQuotes(text, isLead)) return std::string(text);
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLength(text, pos, isLead);
        const char c = text[pos];
        if (length == 1 && c == '\\') {
            ++backslashes;
        } else if (length == 1 && c == '"') {
            // n backslashes and a literal quote: 2n + 1 backslashes, then the quote.
            quoted.append(backslashes + 1, '\\');
            backslashes = 0;
        } else {
            backslashes = 0;
        }
        quoted.append(text.substr(pos, length));
        pos += length;
    }
    // Backslashes before the closing quote are doubled so that it stays a quote.
    quoted.append(backslashes, '\\');
    quoted += '"';
    return quoted;
}

std::vector<std::string> SplitArguments(std::string_view arguments, LeadBytePredicate isLead) {
    std::vector<std::string> argv;
    std::size_t pos = 0;
    auto isBlank = [&](std::size_t at) { return arguments[at] == ' ' || arguments[at] == '\t'; };
    while (pos < arguments.size() && isBlank(pos)) ++pos;
    if (pos == arguments.size()) return argv;

    std::string current;
    bool inQuotes = false;
    std::size_t backslashes = 0;
    while (pos < arguments.size()) {
        const std::size_t length = CharLength(arguments, pos, isLead);
        const char c = arguments[pos];
        if (length == 2) {
            current.append(arguments.substr(pos, 2));
            backslashes = 0;
        } else if (!inQuotes && isBlank(pos)) {
            while (pos < arguments.size() && isBlank(pos)) ++pos;
            if (pos == arguments.size()) break;
            argv.push_back(std::move(current));
            current.clear();
            backslashes = 0;
            continue;
        } else if (c == '\\') {
            current += c;
            ++backslashes;
        } else if (c == '"') {
            if (backslashes % 2 == 0) {
                // 2n backslashes and a quote: n backslashes, and the quote
                // toggles quoting; "" inside quotes is one literal quote.
                current.resize(current.size() - backslashes / 2);
                if (inQuotes && pos + 1 < arguments.size() && arguments[pos + 1] == '"') {
                    current += '"';
                    ++pos;
                } else {
                    inQuotes = !inQuotes;
                }
            } else {
                // 2n + 1 backslashes and a quote: n backslashes and a literal quote.
                current.resize(current.size() - backslashes / 2 - 1);
                current += '"';
            }
            backslashes = 0;
        } else {
            current += c;
            backslashes = 0;
        }
        pos += length;
    }
    argv.push_back(std::move(current));
    return argv;
}

std::string ConverterArguments(std::string_view dataFile, std::string_view textFile, std::string_view startLine,
                               std::string_view lineCount, LeadBytePredicate isLead) {
    return QuoteArgument(dataFile, isLead) + " " + QuoteArgument(textFile, isLead) + " " +
           QuoteArgument(startLine, isLead) + " " + QuoteArgument(lineCount, isLead);
}

std::vector<JobStep> PlanConversion(const ConversionJob& job, LeadBytePredicate isLead) {
    JobStep notice;
    notice.kind = JobStepKind::Notice;
    notice.message = Filled(
        kJobNotice,
        {{"arguments", ConverterArguments(job.sourceFile, job.quantityFile, job.startLine, job.lineCount, isLead)}});
    return {
        std::move(notice),
        Question(job, kQuantityQuestion, OutputKind::Quantity, isLead),
        Question(job, kWavelengthQuestion, OutputKind::Wavelength, isLead),
    };
}

JobStep ReportOutcome(const ConversionJob& job, const JobStep& question, const ConverterOutcome& outcome,
                      LeadBytePredicate isLead) {
    const Slot kind{"kind", TraitsOf(question.output).word->cp936};
    const Slot program{"program", ConverterOf(question.output)};
    std::string fateText;
    if (outcome.earlierKept)
        fateText = Filled(kEarlierKept, {kind});
    else if (outcome.earlierLeftAside > 0)
        fateText =
            Filled(kEarlierLeftAside,
                   {kind, {"aside", AsideName(TextFileOf(job, question.output), outcome.earlierLeftAside, isLead)}});
    else if (outcome.noTextFileLeft)
        fateText = Filled(kNoTextFileLeft, {kind});
    const Slot fate{"fate", fateText};
    const Slot textFile{"file", TextFileOf(job, question.output)};
    const Slot sourceFile{"file", job.sourceFile};
    const auto notice = [](std::string message) {
        return JobStep{JobStepKind::Notice, std::move(message), {}, {}, {}};
    };

    if (!outcome.started) return notice(Filled(kConverterNotStarted, {kind, program, fate, textFile}));
    // The stopped converter's text file ends inside a line: it is removed,
    // and the user learns whether that worked.
    if (outcome.stopped)
        return notice(
            Filled(outcome.textFileRemoved ? kStoppedRemoved : kStoppedNotRemoved, {kind, program, fate, textFile}));
    if (outcome.exitStatus == exit_status::kConverted && outcome.textFileEmpty)
        return notice(Filled(kEmptyTextFile, {kind, program, fate, sourceFile}));
    if (outcome.exitStatus == exit_status::kConverted && outcome.recordsInDataFile)
        return notice(Filled(kHeaderBlockAlone, {kind,
                                                 program,
                                                 {"start", ReadLineNumber(job.startLine)},
                                                 {"records", *outcome.recordsInDataFile},
                                                 fate,
                                                 sourceFile}));
    if (outcome.exitStatus == exit_status::kConverted && !outcome.unfinished) return question;
    const Slot status{"status", outcome.exitStatus};
    for (const StatusMeaning& meaning : kStatusMeanings)
        if (meaning.status == outcome.exitStatus)
            return notice(
                Filled(meaning.notice, {kind, program, status, fate, meaning.textFileAtFault ? textFile : sourceFile}));
    // A status no converter gives of itself, such as a crash; also status 0
    // with an unfinished file, which a converter ended from outside may leave.
    return notice(Filled(kUnfinished, {kind, program, status, fate, textFile}));
}

}  // namespace tessaro
