#include "jobrules.hpp"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

namespace tessaro {

namespace {

// The Chinese texts are stored as their code page 936 bytes, written as
// escapes so that the file builds the same with any compiler and charset
// setting. An escape followed by an ASCII hex digit would swallow it: split
// the literal there.

// "执行命令转换:\nquanrec.exe & lambrec.exe "
constexpr std::string_view kJobNotice =
    "\xd6\xb4\xd0\xd0\xc3\xfc\xc1\xee\xd7\xaa\xbb\xbb:\nquanrec.exe & lambrec.exe ";
// "物理量转换完成! 是否打开转换后的物理量文本文件:\n"
constexpr std::string_view kQuantityQuestion =
    "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xcd\xea\xb3\xc9! "
    "\xca\xc7\xb7\xf1\xb4\xf2\xbf\xaa\xd7\xaa\xbb\xbb\xba\xf3\xb5\xc4"
    "\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n";
// "波长转换完成! 是否打开转换后的波长文本文件:\n"
constexpr std::string_view kWavelengthQuestion =
    "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xcd\xea\xb3\xc9! "
    "\xca\xc7\xb7\xf1\xb4\xf2\xbf\xaa\xd7\xaa\xbb\xbb\xba\xf3\xb5\xc4"
    "\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n";

// Pieces of the converters' notices, e.g.
//   "物理量转换失败! quanrec.exe 无法打开数据原文件, 退出状态 2:\n" + data file
//   "波长转换已停止! lambrec.exe 已被用户停止, 波长文本文件不完整:\n" + text file
//   "波长未转换任何数据! lambrec.exe 写出的波长文本文件为空, 数据原文件短于文件头:\n" + data file
constexpr std::string_view kQuantityWord = "\xce\xef\xc0\xed\xc1\xbf";                    // "物理量"
constexpr std::string_view kWavelengthWord = "\xb2\xa8\xb3\xa4";                          // "波长"
constexpr std::string_view kTextFile = "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe";                // "文本文件"
constexpr std::string_view kFailed = "\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! ";                // "转换失败! "
constexpr std::string_view kStopped = "\xd7\xaa\xbb\xbb\xd2\xd1\xcd\xa3\xd6\xb9! ";       // "转换已停止! "
constexpr std::string_view kNothing = "\xce\xb4\xd7\xaa\xbb\xbb\xc8\xce\xba\xce\xca\xfd\xbe\xdd! ";  // "未转换任何数据! "
constexpr std::string_view kNotStarted = " \xce\xb4\xc4\xdc\xc6\xf4\xb6\xaf, ";           // " 未能启动, "
constexpr std::string_view kNotWritten = "\xce\xb4\xc9\xfa\xb3\xc9";                      // "未生成"
constexpr std::string_view kStoppedByUser = " \xd2\xd1\xb1\xbb\xd3\xc3\xbb\xa7\xcd\xa3\xd6\xb9, ";  // " 已被用户停止, "
constexpr std::string_view kIncomplete = "\xb2\xbb\xcd\xea\xd5\xfb";                      // "不完整"
constexpr std::string_view kWrote = " \xd0\xb4\xb3\xf6\xb5\xc4";                          // " 写出的"
// "为空, 数据原文件短于文件头"
constexpr std::string_view kEmptyShortSource =
    "\xce\xaa\xbf\xd5, \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb6\xcc\xd3\xda\xce\xc4\xbc\xfe\xcd\xb7";
constexpr std::string_view kExitStatus = " \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac ";             // " 退出状态 "
constexpr std::string_view kStatusAfterReason = ", \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac ";   // ", 退出状态 "
constexpr std::string_view kNotFinished = "\xce\xb4\xcd\xea\xb3\xc9";                     // "未完成"

// What each failure status of the converters means, and which file is at fault.
struct StatusMeaning {
    unsigned long status;
    bool textFileAtFault;            // else the data file
    std::string_view reason;         // when the text file is at fault, followed by its name ...
    std::string_view afterTextFile;  // ... and this
};
constexpr StatusMeaning kStatusMeanings[] = {
    // "无法打开数据原文件"
    {2, false, "\xce\xde\xb7\xa8\xb4\xf2\xbf\xaa\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe", ""},
    // "无法写入" ... "文本文件" " (文件夹不存在或只读, 或就是数据原文件)"
    {3, true, "\xce\xde\xb7\xa8\xd0\xb4\xc8\xeb",
     " (\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda\xbb\xf2\xd6\xbb\xb6\xc1, "
     "\xbb\xf2\xbe\xcd\xca\xc7\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe)"},
    // "数据原文件不是实时数据文件, 或通道数为负"
    {4, false,
     "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe, "
     "\xbb\xf2\xcd\xa8\xb5\xc0\xca\xfd\xce\xaa\xb8\xba",
     ""},
    // "数据原文件的格式版本不是 1.2"
    {5, false, "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc4\xb8\xf1\xca\xbd\xb0\xe6\xb1\xbe\xb2\xbb\xca\xc7 1.2", ""},
    // "写入" ... "文本文件" "失败 (例如磁盘已满)"
    {6, true, "\xd0\xb4\xc8\xeb", "\xca\xa7\xb0\xdc (\xc0\xfd\xc8\xe7\xb4\xc5\xc5\xcc\xd2\xd1\xc2\xfa)"},
    // "读取数据原文件失败"
    {7, false, "\xb6\xc1\xc8\xa1\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xca\xa7\xb0\xdc", ""},
};

// Reads a number the way the range fields are read: leading white space, an
// optional sign, decimal digits; no digits read as 0, and a value outside
// 32 bits saturates instead of wrapping.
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

bool NeedsQuotes(std::string_view text, LeadBytePredicate isLead) {
    if (text.empty()) return true;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, isLead)) {
        if (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '"') return true;
    }
    return false;
}

JobStep Start(std::string_view converter, std::string arguments, const ConversionJob& job, const std::string& file,
              OutputKind output) {
    JobStep step;
    step.kind = JobStepKind::StartHidden;
    step.program = std::string(converter);
    step.arguments = std::move(arguments);
    step.file = file;
    step.dataFile = job.sourceFile;
    step.startLine = ReadLineNumber(job.startLine);
    step.lineCount = ReadLineNumber(job.lineCount);
    step.output = output;
    return step;
}

JobStep Question(std::string_view prefix, const std::string& file, OutputKind output, int reportsOn,
                 LeadBytePredicate isLead) {
    JobStep step;
    step.kind = JobStepKind::AskThenRun;
    step.message = std::string(prefix) + file;
    step.program = std::string(kViewer);
    step.arguments = QuoteArgument(file, isLead);
    step.commandLine = step.program + " " + step.arguments;
    step.file = file;
    step.output = output;
    step.reportsOn = reportsOn;
    return step;
}

}  // namespace

std::string OutputBaseName(std::string_view sourceText, LeadBytePredicate isLead) {
    std::string_view name = sourceText;
    const std::size_t slash = FindLastChar(sourceText, '\\', isLead);
    if (slash != std::string_view::npos) name = sourceText.substr(slash + 1);
    const std::size_t dot = FindFirstChar(name, '.', isLead);
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

OutputPaths MakeOutputPaths(std::string_view sourceText, std::string_view folderText, LeadBytePredicate isLead) {
    // The folder ends in a separator only when its last character is a
    // backslash: the 0x5C trail byte of a double-byte character is none, and
    // taking it for one would put the files beside the folder, not in it.
    std::string prefix(folderText);
    if (!EndsWithChar(folderText, '\\', isLead)) prefix += '\\';
    const std::string base = OutputBaseName(sourceText, isLead);
    OutputPaths paths;
    paths.quantityPath = prefix + base + std::string(kQuantitySuffix);
    paths.wavelengthPath = prefix + base + std::string(kWavelengthSuffix);
    return paths;
}

LineRangeCheck CheckLineRange(std::string_view startText, std::string_view countText) {
    constexpr std::int32_t kLimit = std::numeric_limits<std::int32_t>::max();
    const std::int32_t start = ReadLineNumber(startText);
    const std::int32_t count = ReadLineNumber(countText);
    LineRangeCheck check;
    // At the limit no count can exceed the start; taking the limit itself
    // lets the replacement below pass instead of being rejected forever.
    if (start == 0 || count > start || (start == kLimit && count == kLimit)) return check;
    const std::int32_t next = start == kLimit ? kLimit : start + 1;
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(next));
    check.accepted = false;
    check.replacement = text;
    return check;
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
    const std::string quantityArgs =
        ConverterArguments(job.sourceFile, job.quantityFile, job.startLine, job.lineCount, isLead);
    const std::string wavelengthArgs =
        ConverterArguments(job.sourceFile, job.wavelengthFile, job.startLine, job.lineCount, isLead);

    JobStep notice;
    notice.kind = JobStepKind::Notice;
    notice.message = std::string(kJobNotice) + quantityArgs;
    return {
        notice,
        Start(kQuantityConverter, quantityArgs, job, job.quantityFile, OutputKind::Quantity),
        Start(kWavelengthConverter, wavelengthArgs, job, job.wavelengthFile, OutputKind::Wavelength),
        Question(kQuantityQuestion, job.quantityFile, OutputKind::Quantity, 1, isLead),
        Question(kWavelengthQuestion, job.wavelengthFile, OutputKind::Wavelength, 2, isLead),
    };
}

JobStep ReportOutcome(const JobStep& question, const JobStep& start, const ConverterOutcome& outcome) {
    const std::string kind(start.output == OutputKind::Wavelength ? kWavelengthWord : kQuantityWord);
    const std::string textFile = kind + std::string(kTextFile);
    std::string message = kind;
    std::string_view file = start.file;
    if (!outcome.started) {
        message += std::string(kFailed) + start.program + std::string(kNotStarted) + std::string(kNotWritten) + textFile;
    } else if (outcome.stopped) {
        message += std::string(kStopped) + start.program + std::string(kStoppedByUser) + textFile + std::string(kIncomplete);
    } else if (outcome.exitStatus == 0) {
        if (!outcome.textFileEmpty) return question;
        message += std::string(kNothing) + start.program + std::string(kWrote) + textFile + std::string(kEmptyShortSource);
        file = start.dataFile;
    } else {
        char status[24];
        std::snprintf(status, sizeof status, "%lu", outcome.exitStatus);
        message += std::string(kFailed) + start.program;
        const StatusMeaning* meaning = nullptr;
        for (const StatusMeaning& m : kStatusMeanings)
            if (m.status == outcome.exitStatus) meaning = &m;
        if (meaning) {
            message += ' ' + std::string(meaning->reason);
            if (meaning->textFileAtFault) message += textFile + std::string(meaning->afterTextFile);
            message += std::string(kStatusAfterReason) + status;
            if (!meaning->textFileAtFault) file = start.dataFile;
        } else {
            // A status no converter gives of itself, such as a crash.
            message += std::string(kExitStatus) + status + ", " + textFile + std::string(kNotFinished);
        }
    }
    JobStep notice;
    notice.kind = JobStepKind::Notice;
    notice.message = message + ":\n" + std::string(file);
    return notice;
}

}  // namespace tessaro
