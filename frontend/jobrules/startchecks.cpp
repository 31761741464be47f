#include "startchecks.hpp"

#include <array>

namespace tessaro {

namespace {

// Code page 936 bytes, written as escapes (the readable text beside each).

// "转换未开始! "
constexpr std::string_view kNotStarted = "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! ";
// "转换文件（物理量）"
constexpr std::string_view kQuantityLabel =
    "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf\xa3\xa9";
// "转换文件（波长）"
constexpr std::string_view kWavelengthLabel = "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9";
// "未选择数据原文件"
constexpr std::string_view kSourceEmpty = "\xce\xb4\xd1\xa1\xd4\xf1\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe";
// "数据原文件不存在:\n"
constexpr std::string_view kSourceMissing = "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xb4\xe6\xd4\xda:\n";
// "无法读取数据原文件:\n"
constexpr std::string_view kSourceUnreadable =
    "\xce\xde\xb7\xa8\xb6\xc1\xc8\xa1\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe:\n";
// "数据原文件是文件夹, 不是文件:\n"
constexpr std::string_view kSourceFolder =
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xca\xc7\xce\xc4\xbc\xfe\xbc\xd0, \xb2\xbb\xca\xc7\xce\xc4\xbc\xfe:\n";
// "数据原文件不是磁盘上的文件 (管道或设备), 两个转换程序不能同时读取:\n"
constexpr std::string_view kSourceNotOnDisk =
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xca\xc7\xb4\xc5\xc5\xcc\xc9\xcf\xb5\xc4\xce\xc4\xbc\xfe "
    "(\xb9\xdc\xb5\xc0\xbb\xf2\xc9\xe8\xb1\xb8), "
    "\xc1\xbd\xb8\xf6\xd7\xaa\xbb\xbb\xb3\xcc\xd0\xf2\xb2\xbb\xc4\xdc\xcd\xac\xca\xb1\xb6\xc1\xc8\xa1:\n";
// "未填写"
constexpr std::string_view kNotFilled = "\xce\xb4\xcc\xee\xd0\xb4";
// "是文件夹, 不是文件:\n"
constexpr std::string_view kIsFolder = "\xca\xc7\xce\xc4\xbc\xfe\xbc\xd0, \xb2\xbb\xca\xc7\xce\xc4\xbc\xfe:\n";
// "无法写入"
constexpr std::string_view kCannotWrite = "\xce\xde\xb7\xa8\xd0\xb4\xc8\xeb";
// " (文件或文件夹只读):\n"
constexpr std::string_view kReadOnly = " (\xce\xc4\xbc\xfe\xbb\xf2\xce\xc4\xbc\xfe\xbc\xd0\xd6\xbb\xb6\xc1):\n";
// " (正被其他程序使用):\n"
constexpr std::string_view kInUse = " (\xd5\xfd\xb1\xbb\xc6\xe4\xcb\xfb\xb3\xcc\xd0\xf2\xca\xb9\xd3\xc3):\n";
// "文件夹不存在! 是否创建以下文件夹:\n"
constexpr std::string_view kCreateFolders =
    "\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda! "
    "\xca\xc7\xb7\xf1\xb4\xb4\xbd\xa8\xd2\xd4\xcf\xc2\xce\xc4\xbc\xfe\xbc\xd0:\n";
// "无法创建文件夹:\n"
constexpr std::string_view kFolderNotCreated = "\xce\xde\xb7\xa8\xb4\xb4\xbd\xa8\xce\xc4\xbc\xfe\xbc\xd0:\n";

// Names the system keeps for devices in every folder.
constexpr std::array<std::string_view, 7> kDeviceNames = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};

bool IsDeviceName(std::string_view name) {
    std::string upper;
    for (char c : name) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    for (std::string_view device : kDeviceNames)
        if (upper == device) return true;
    // COM1 to COM9 and LPT1 to LPT9.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}

}  // namespace

std::string SourceFolder(std::string_view sourceText, LeadBytePredicate isLead) {
    const std::size_t slash = FindLastChar(sourceText, '\\', isLead);
    if (slash == std::string_view::npos || slash + 1 == sourceText.size()) return {};
    const std::string_view folder = sourceText.substr(0, slash);
    // A root keeps its separator: "D:\" and "\" name a folder, "D:" and "" do not.
    if (folder.empty() || EndsWithChar(folder, ':', isLead)) return std::string(sourceText.substr(0, slash + 1));
    return std::string(folder);
}

bool NamesDevice(std::string_view path, LeadBytePredicate isLead) {
    std::string text(path);
    for (char& c : text)
        if (c == '/') c = '\\';  // a trail byte is never '/' in a double-byte code page
    // After "\\.\" anything but a drive or a share is a device; after
    // "\\?\" names are taken as they are, none kept for a device.
    if (text.starts_with("\\\\?\\")) return false;
    if (text.starts_with("\\\\.\\")) {
        const std::string_view rest = std::string_view(text).substr(4);
        const bool drive = rest.size() >= 2 && rest[1] == ':' && (rest.size() == 2 || rest[2] == '\\');
        const bool share = rest.size() >= 4 && (rest[0] == 'U' || rest[0] == 'u') && (rest[1] == 'N' || rest[1] == 'n') &&
                           (rest[2] == 'C' || rest[2] == 'c') && rest[3] == '\\';
        if (!drive && !share) return true;
        text = std::string(rest);
    }
    const std::size_t slash = FindLastChar(text, '\\', isLead);
    std::string_view name = slash == std::string::npos ? std::string_view(text) : std::string_view(text).substr(slash + 1);
    if (name.size() >= 2 && name[1] == ':' && slash == std::string::npos) name.remove_prefix(2);  // "D:CON"
    // The system looks at the part before the first full stop, without its
    // trailing spaces: "con .txt" is CON.
    const std::size_t dot = FindFirstChar(name, '.', isLead);
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return IsDeviceName(name);
}

std::string SourceRefusal(SourceProblem problem, std::string_view sourceFile) {
    std::string notice(kNotStarted);
    switch (problem) {
    case SourceProblem::None:
        return {};
    case SourceProblem::Empty:
        return notice + std::string(kSourceEmpty);
    case SourceProblem::Missing:
        notice += kSourceMissing;
        break;
    case SourceProblem::Unreadable:
        notice += kSourceUnreadable;
        break;
    case SourceProblem::Folder:
        notice += kSourceFolder;
        break;
    case SourceProblem::NotOnDisk:
        notice += kSourceNotOnDisk;
        break;
    }
    return notice + std::string(sourceFile);
}

std::string OutputRefusal(OutputKind output, OutputProblem problem, std::string_view file) {
    const std::string label(output == OutputKind::Wavelength ? kWavelengthLabel : kQuantityLabel);
    std::string notice(kNotStarted);
    switch (problem) {
    case OutputProblem::None:
        return {};
    case OutputProblem::Empty:
        return notice + std::string(kNotFilled) + label;
    case OutputProblem::Folder:
        notice += label + std::string(kIsFolder);
        break;
    case OutputProblem::ReadOnly:
        notice += std::string(kCannotWrite) + label + std::string(kReadOnly);
        break;
    case OutputProblem::InUse:
        notice += std::string(kCannotWrite) + label + std::string(kInUse);
        break;
    }
    return notice + std::string(file);
}

std::string FolderNotCreatedNotice(std::string_view folder) {
    return std::string(kNotStarted) + std::string(kFolderNotCreated) + std::string(folder);
}

std::string CreateFoldersQuestion(const std::vector<std::string>& folders) {
    std::string question(kCreateFolders);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (i > 0) question += '\n';
        question += folders[i];
    }
    return question;
}

}  // namespace tessaro
