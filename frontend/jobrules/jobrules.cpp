#include "jobrules.hpp"

#include <cstdint>
#include <limits>
#include <utility>

#include "usertexts.hpp"

namespace tessaro {

using namespace texts;

namespace {

// What each failure status of the converters means, and which file is at fault.
struct StatusMeaning {
    unsigned long status;
    bool textFileAtFault;            // else the data file
    std::string_view reason;         // when the text file is at fault, followed by its name ...
    std::string_view afterTextFile;  // ... and this
};
constexpr StatusMeaning kStatusMeanings[] = {
    {exit_status::kCannotOpenSource, false, kCannotOpenSource.cp936, ""},
    {exit_status::kCannotWriteText, true, kCannotWrite.cp936, kCannotWriteWhy.cp936},
    {exit_status::kNotRealtimeFile, false, kNotRealtimeFile.cp936, ""},
    {exit_status::kNotVersion12, false, kNotVersion12.cp936, ""},
    {exit_status::kWritingFailed, true, kWriting.cp936, kWritingFailed.cp936},
    {exit_status::kCannotReadSource, false, kCannotReadSource.cp936, ""},
    {exit_status::kOutOfMemory, false, kOutOfMemory.cp936, ""},
};

bool NeedsQuotes(std::string_view text, LeadBytePredicate isLead) {
    if (text.empty()) return true;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, isLead)) {
        if (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '"') return true;
    }
    return false;
}

JobStep Start(const ConversionJob& job, OutputKind output, LeadBytePredicate isLead) {
    JobStep step;
    step.kind = JobStepKind::StartHidden;
    step.program = std::string(ConverterOf(output));
    step.arguments = ConverterArguments(job.sourceFile, TextFileOf(job, output), job.startLine, job.lineCount, isLead);
    step.output = output;
    return step;
}

JobStep Question(const ConversionJob& job, std::string_view prefix, OutputKind output, LeadBytePredicate isLead) {
    const std::string_view file = TextFileOf(job, output);
    JobStep step;
    step.kind = JobStepKind::AskThenRun;
    step.message = Joined({prefix, file});
    step.program = std::string(kViewer);
    step.arguments = QuoteArgument(file, isLead);
    step.commandLine = step.program + " " + step.arguments;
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

std::string_view TextFileOf(const ConversionJob& job, OutputKind output) {
    switch (output) {
    case OutputKind::Quantity:
        return job.quantityFile;
    case OutputKind::Wavelength:
        return job.wavelengthFile;
    case OutputKind::None:
        break;
    }
    return {};
}

std::string_view ConverterOf(OutputKind output) {
    return output == OutputKind::Wavelength ? kWavelengthConverter : kQuantityConverter;
}

std::string OutputBaseName(std::string_view sourceText, LeadBytePredicate isLead) {
    std::string_view name = sourceText;
    const std::size_t slash = FindLastChar(sourceText, '\\', isLead);
    if (slash != std::string_view::npos) name = sourceText.substr(slash + 1);
    const std::size_t dot = FindFirstChar(name, '.', isLead);
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

OutputPaths OutputPathsOfBase(std::string_view baseName, std::string_view folderText, LeadBytePredicate isLead) {
    // The folder ends in a separator only when its last character is a
    // backslash: the 0x5C trail byte of a double-byte character is none, and
    // taking it for one would put the files beside the folder, not in it.
    std::string prefix(folderText);
    if (!EndsWithChar(folderText, '\\', isLead)) prefix += '\\';
    prefix += baseName;
    return {prefix + std::string(kQuantitySuffix), prefix + std::string(kWavelengthSuffix)};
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
    JobStep quantityStart = Start(job, OutputKind::Quantity, isLead);
    JobStep notice;
    notice.kind = JobStepKind::Notice;
    notice.message = Joined({kJobNotice.cp936, quantityStart.arguments});
    return {
        std::move(notice),
        std::move(quantityStart),
        Start(job, OutputKind::Wavelength, isLead),
        Question(job, kQuantityQuestion.cp936, OutputKind::Quantity, isLead),
        Question(job, kWavelengthQuestion.cp936, OutputKind::Wavelength, isLead),
    };
}

JobStep ReportOutcome(const ConversionJob& job, const JobStep& question, const ConverterOutcome& outcome) {
    const std::string_view kind =
        question.output == OutputKind::Wavelength ? kWavelengthWord.cp936 : kQuantityWord.cp936;
    const std::string textFile = Joined({kind, kTextFile.cp936});
    const std::string_view program = ConverterOf(question.output);
    std::string message;
    std::string_view file = TextFileOf(job, question.output);
    if (!outcome.started) {
        message = Joined({kind, kFailed.cp936, program, kNotStarted.cp936, kNotWritten.cp936, textFile});
    } else if (outcome.stopped) {
        // The stopped converter's text file ends inside a line: it is removed,
        // and the user learns whether that worked.
        message = Joined({kind, kStopped.cp936, program, kStoppedByUser.cp936,
                          outcome.textFileRemoved ? kRemovedIncomplete.cp936 : kNotRemovedIncomplete.cp936, textFile});
    } else if (outcome.exitStatus == exit_status::kConverted && outcome.textFileEmpty) {
        message = Joined({kind, kNothing.cp936, program, kWrote.cp936, textFile, kEmptyShortSource.cp936});
        file = job.sourceFile;
    } else if (outcome.exitStatus == exit_status::kConverted && outcome.recordsInDataFile) {
        message =
            Joined({kind, kNothing.cp936, program, kStartLineIs.cp936, std::to_string(ReadLineNumber(job.startLine)),
                    kButDataFileHas.cp936, std::to_string(*outcome.recordsInDataFile), kRecords.cp936});
        file = job.sourceFile;
    } else if (outcome.exitStatus == exit_status::kConverted && !outcome.unfinished) {
        return question;
    } else {
        const std::string status = std::to_string(outcome.exitStatus);
        const StatusMeaning* meaning = nullptr;
        for (const StatusMeaning& m : kStatusMeanings)
            if (m.status == outcome.exitStatus) meaning = &m;
        if (!meaning) {
            // A status no converter gives of itself, such as a crash; also
            // status 0 with an unfinished file, which a converter ended from
            // outside may leave.
            message =
                Joined({kind, kFailed.cp936, program, kExitStatus.cp936, status, ", ", textFile, kNotFinished.cp936});
        } else if (meaning->textFileAtFault) {
            message = Joined({kind, kFailed.cp936, program, " ", meaning->reason, textFile, meaning->afterTextFile,
                              kStatusAfterReason.cp936, status});
        } else {
            message = Joined({kind, kFailed.cp936, program, " ", meaning->reason, kStatusAfterReason.cp936, status});
            file = job.sourceFile;
        }
    }
    if (outcome.earlierKept)
        message += Joined({kEarlier.cp936, textFile, kKept.cp936});
    else if (outcome.noTextFileLeft)
        message += Joined({kNoTextFileLeft.cp936, textFile});
    JobStep notice;
    notice.kind = JobStepKind::Notice;
    notice.message = Joined({message, ":\n", file});
    return notice;
}

}  // namespace tessaro
