/*
 * Reduces paths to one spelling that can be compared, finds the fields of a job that share a file,
 * and words the notices and the question the user sees. A path goes through Normalised, is split
 * by FullParts and AppendNames, and is joined again by FileIdentity; the clash checks then compare
 * plain strings. The later steps look only for backslashes and upper-case drive letters, so
 * Normalised must run first. All of this works on the text alone and never looks at the disk.
 * OutcomeNotice stands apart and turns the result of a converter run into a message.
 */
#include "jobchecks.hpp"

#include <cstdio>

namespace tessaro {

namespace {

// Code page 936 bytes, written as escapes (the readable text beside each) so
// that the file builds the same with any compiler and charset setting.

constexpr std::string_view kQuantityLabel =
    "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf\xa3\xa9";  // "转换文件（物理量）"
constexpr std::string_view kWavelengthLabel =
    "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9";  // "转换文件（波长）"
constexpr std::string_view kSourceLabel = "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe";  // "数据原文件"
constexpr std::string_view kNotStartedJob = "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! ";  // "转换未开始! "
constexpr std::string_view kAnd = "\xd3\xeb";                                              // "与"
constexpr std::string_view kListComma = "\xa1\xa2";                                        // "、"
// Ends in a line break, so the path that ClashNotice appends stands on a line of its own.
constexpr std::string_view kSameFile = "\xca\xc7\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe:\n";  // "是同一个文件:\n"

// "文本文件已存在! 是否替换以下文本文件:\n"
constexpr std::string_view kReplaceQuestion =
    "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda! "
    "\xca\xc7\xb7\xf1\xcc\xe6\xbb\xbb\xd2\xd4\xcf\xc2\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n";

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
// The pieces that follow the program's name bring their own leading space, because OutcomeNotice
// joins them without adding one.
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
    // Decides two things: whether the text file is named between the two pieces of the reason, and
    // whether the notice ends with the path of the text file or of the data file.
    bool textFileAtFault;
    std::string_view before;  // before the output's word and "文本文件", or the whole reason
    std::string_view after;   // after them; both empty when the reason names no text file
};
// Holds failures only; OutcomeNotice deals with status 0 and with a run that did not start or was
// stopped before it looks here. Keep each status to one row, since the search would take the last
// match. A status without a row gets the general wording.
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

// Separators as backslashes and ASCII letters in upper case; the bytes of a
// double-byte character are copied as they are.
std::string Normalised(std::string_view path, LeadBytePredicate isLead) {
    // For example "d:/data/Run1.dat" becomes "D:\DATA\RUN1.DAT".
    std::string out;
    out.reserve(path.size());
    for (std::size_t pos = 0; pos < path.size();) {
        // In code page 936 the second byte of a character can be 0x5C, the value of "\", or 0x61,
        // the value of "a". Stepping by whole characters keeps such a byte from being read as a
        // separator or changed into another character.
        const std::size_t size = CharLength(path, pos, isLead);
        char c = path[pos];
        if (size == 1 && c == '/') c = '\\';
        if (size == 1 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        out += c;
        // Relies on CharLength giving 2 only where a second byte is really there.
        if (size == 2) out += path[pos + 1];
        pos += size;
    }
    return out;
}

// Position of the first separator at or after `from` (a character start), or
// the end.
std::size_t NextSeparator(std::string_view text, std::size_t from, LeadBytePredicate isLead) {
    while (from < text.size() && text[from] != '\\') from += CharLength(text, from, isLead);
    // A result equal to the text's size means that no separator is left; it is still a valid start
    // for substr, which then gives an empty view.
    return from;
}

// A full path as its root ("D:" or "\\SERVER\SHARE", never ending in a
// separator) and its names.
struct PathParts {
    // Empty when neither the text nor the current folder gives a drive or a share.
    std::string root;
    std::vector<std::string> names;
};

// Windows drops the trailing full stops and spaces of the last name.
void TrimLastName(std::vector<std::string>& names, LeadBytePredicate isLead) {
    if (names.empty()) return;
    std::string& name = names.back();
    // The length up to the end of the last character worth keeping. The walk goes forward because
    // the bytes seen from the end do not tell where a double-byte character begins. "RUN1.DAT. "
    // gives 8: the full stop inside the name is passed over, the last two characters are cut.
    std::size_t keep = 0;
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t size = CharLength(name, pos, isLead);
        if (size == 2 || (name[pos] != '.' && name[pos] != ' ')) keep = pos + size;
        pos += size;
    }
    name.resize(keep);
    // A name of nothing but full stops and spaces, such as "...", disappears, so that no empty
    // name is joined into the identity.
    if (name.empty()) names.pop_back();
}

// Adds the names of a normalised relative path, resolving "." and "..";
// ".." never climbs above the root.
void AppendNames(std::string_view text, LeadBytePredicate isLead, std::vector<std::string>& names) {
    // Runs once more when the text is empty or ends in a separator; the empty piece found then
    // adds nothing.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = NextSeparator(text, begin, isLead);
        const std::string_view name = text.substr(begin, end - begin);
        if (name == "..") {
            // The list may already hold the current folder's names, so ".." can leave that folder:
            // "..\X" from "D:\WORK\OLD" gives "D:\WORK\X".
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            // Empty pieces come from repeated separators or one at either end; skipping them makes
            // "A\\B" equal to "A\B".
            names.emplace_back(name);
        }
        begin = end + 1;
    }
    if (!text.empty() && !EndsWithChar(text, '\\', isLead)) TrimLastName(names, isLead);
}

// Splits a normalised path and takes from `current` what the text leaves out; `current` is null
// when the text is the current folder itself. With "D:\WORK" as current folder, "RUN1.DAT" and
// "D:RUN1.DAT" both lead to "D:\WORK\RUN1.DAT", "\RUN1.DAT" to "D:\RUN1.DAT" and "E:RUN1.DAT" to
// "E:\RUN1.DAT".
PathParts FullParts(std::string_view normalised, const PathParts* current, LeadBytePredicate isLead) {
    const std::string_view n = normalised;
    PathParts parts;
    std::string_view rest = n;
    if (n.size() >= 2 && n[0] == '\\' && n[1] == '\\') {
        // This case is tested before the single leading backslash, which would match too and lose
        // the server. In "\\SRV\SHARE\A" the separators lie at 5 and 11, so the root is the first
        // 11 bytes and the rest is "\A".
        const std::size_t server = NextSeparator(n, 2, isLead);
        // A server without a share becomes the root as a whole, with no names after it.
        const std::size_t share = server < n.size() ? NextSeparator(n, server + 1, isLead) : n.size();
        parts.root = std::string(n.substr(0, share));
        rest = n.substr(share);
    } else if (n.size() >= 2 && n[1] == ':' && n[0] >= 'A' && n[0] <= 'Z') {
        parts.root = std::string(n.substr(0, 2));
        rest = n.substr(2);
        // Copies the current folder's names along with its root. A bare "D:" comes here too and
        // means the current folder on that drive.
        if (!rest.starts_with('\\') && current && current->root == parts.root) parts = *current;
    } else if (n.starts_with('\\')) {
        // Takes only the drive or share; the current folder's names do not belong to a path that
        // starts at the root.
        if (current) parts.root = current->root;
    } else if (current) {
        parts = *current;
    }
    // Comes last, so that the current folder's names are in place for ".." to remove.
    AppendNames(rest, isLead, parts.names);
    return parts;
}

std::string_view OutputWord(OutputKind output) {
    return output == OutputKind::Wavelength ? kWavelengthWord : kQuantityWord;
}

std::string StatusText(unsigned long status) {
    // Room for the 20 digits of the largest 64-bit value and the closing null. A crash status is
    // written as a positive number: 0xC0000005 gives "3221225477".
    char text[24];
    std::snprintf(text, sizeof text, "%lu", status);
    return text;
}

}  // namespace

// The result is for comparing, not for showing. From "D:\WORK", "../data//run1.dat." is first made
// "..\DATA\\RUN1.DAT."; ".." removes WORK, the empty piece is skipped and the last full stop is
// cut, which leaves "D:\DATA\RUN1.DAT".
std::string FileIdentity(std::string_view path, std::string_view currentFolder, LeadBytePredicate isLead) {
    const PathParts current = FullParts(Normalised(currentFolder, isLead), nullptr, isLead);
    const PathParts parts = FullParts(Normalised(path, isLead), &current, isLead);
    std::string identity = parts.root;
    // The root never ends in a separator, so each name brings the one before it; a path to the
    // root itself stays "D:".
    for (const std::string& name : parts.names) identity += '\\' + name;
    return identity;
}

bool NameSameFile(std::string_view a, std::string_view b, std::string_view currentFolder,
                  LeadBytePredicate isLead) {
    // Without this an empty text would resolve to the current folder, and two empty fields would
    // count as the same file.
    if (a.empty() || b.empty()) return false;
    return FileIdentity(a, currentFolder, isLead) == FileIdentity(b, currentFolder, isLead);
}

FieldClashes FindFieldClashes(const ConversionJob& job, std::string_view currentFolder, LeadBytePredicate isLead) {
    FieldClashes clashes;
    clashes.quantityIsWavelength = NameSameFile(job.quantityFile, job.wavelengthFile, currentFolder, isLead);
    clashes.quantityIsSource = NameSameFile(job.quantityFile, job.sourceFile, currentFolder, isLead);
    clashes.wavelengthIsSource = NameSameFile(job.wavelengthFile, job.sourceFile, currentFolder, isLead);
    return clashes;
}

std::string ClashNotice(const FieldClashes& clashes, const ConversionJob& job) {
    std::string fields;
    std::string_view file;
    // Two pairs that share the quantity file prove the third, so this one test covers the case
    // where all three clash. It has to precede the tests of a single pair, which would name only
    // two of the fields.
    if (clashes.quantityIsWavelength && clashes.quantityIsSource) {
        fields = std::string(kQuantityLabel) + std::string(kListComma) + std::string(kWavelengthLabel) +
                 std::string(kAnd) + std::string(kSourceLabel);
        file = job.quantityFile;
    } else if (clashes.quantityIsWavelength) {
        fields = std::string(kQuantityLabel) + std::string(kAnd) + std::string(kWavelengthLabel);
        file = job.quantityFile;
    } else if (clashes.quantityIsSource) {
        fields = std::string(kQuantityLabel) + std::string(kAnd) + std::string(kSourceLabel);
        file = job.quantityFile;
    } else if (clashes.wavelengthIsSource) {
        fields = std::string(kWavelengthLabel) + std::string(kAnd) + std::string(kSourceLabel);
        file = job.wavelengthFile;
    } else {
        return {};
    }
    return std::string(kNotStartedJob) + fields + std::string(kSameFile) + std::string(file);
}

std::string ReplaceQuestion(const std::vector<std::string>& existingFiles) {
    std::string question(kReplaceQuestion);
    for (std::size_t i = 0; i < existingFiles.size(); ++i) {
        // Line breaks go between the paths only, as the question's own text already ends in one.
        if (i > 0) question += '\n';
        question += existingFiles[i];
    }
    return question;
}

// Words how one converter run ended; empty only for a run that exited with status 0 and left a
// text file that is not empty. The order of the tests matters: a run that never started or was
// stopped is reported as such, whatever its exit status says.
std::string OutcomeNotice(OutputKind output, std::string_view program, const ConverterRun& run,
                          std::string_view dataFile, std::string_view textFile) {
    const std::string kind(OutputWord(output));
    const std::string textFileName = kind + std::string(kTextFile);
    const std::string who = std::string(program);
    std::string message;
    // The path that closes the notice: the text file, unless a branch below finds the data file to
    // be the cause.
    std::string_view file = textFile;
    if (!run.started) {
        message = kind + std::string(kFailed) + who + std::string(kNotStarted) + std::string(kNotWritten) + textFileName;
    } else if (run.stopped) {
        message = kind + std::string(kStopped) + who + std::string(kStoppedByUser) + textFileName +
                  std::string(kIncomplete);
    } else if (run.exitStatus == 0) {
        // Status 0 alone is not success: an empty text file is reported too, and the notice then
        // points to the data file.
        if (!run.textFileEmpty) return {};
        message = kind + std::string(kNothing) + who + std::string(kWrote) + textFileName + std::string(kEmptyShortSource);
        file = dataFile;
    } else {
        message = kind + std::string(kFailed) + who;
        const StatusMeaning* meaning = nullptr;
        for (const StatusMeaning& m : kStatusMeanings)
            if (m.status == run.exitStatus) meaning = &m;
        if (meaning) {
            // Status 3 gives the first piece, the text file's wording, the second piece and the
            // status, and closes with the text file's path. Status 2 gives its whole reason and
            // the status, and closes with the data file's path.
            message += ' ' + std::string(meaning->before);
            if (meaning->textFileAtFault) message += textFileName + std::string(meaning->after);
            message += std::string(kStatusAfterReason) + StatusText(run.exitStatus);
            if (!meaning->textFileAtFault) file = dataFile;
        } else {
            // A status no converter gives of itself, such as a crash.
            message += std::string(kExitStatus) + StatusText(run.exitStatus) + ", " + textFileName +
                       std::string(kNotFinished);
        }
    }
    return message + ":\n" + std::string(file);
}

}  // namespace tessaro
