#include "startchecks.hpp"

#include <array>

#include "usertexts.hpp"

namespace tessaro {

namespace {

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
        const bool share = rest.size() >= 4 && (rest[0] == 'U' || rest[0] == 'u') &&
                           (rest[1] == 'N' || rest[1] == 'n') && (rest[2] == 'C' || rest[2] == 'c') && rest[3] == '\\';
        if (!drive && !share) return true;
        text = std::string(rest);
    }
    const std::size_t slash = FindLastChar(text, '\\', isLead);
    std::string_view name =
        slash == std::string::npos ? std::string_view(text) : std::string_view(text).substr(slash + 1);
    if (name.size() >= 2 && name[1] == ':' && slash == std::string::npos) name.remove_prefix(2);  // "D:CON"
    // The system looks at the part before the first full stop, without its
    // trailing spaces: "con .txt" is CON.
    const std::size_t dot = FindFirstChar(name, '.', isLead);
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return IsDeviceName(name);
}

std::string SourceRefusal(SourceProblem problem, std::string_view sourceFile) {
    using namespace texts;
    switch (problem) {
    case SourceProblem::None:
        return {};
    case SourceProblem::Empty:
        return Joined({kNotStartedJob.cp936, kSourceNotChosen.cp936});
    case SourceProblem::Missing:
        return Joined({kNotStartedJob.cp936, kSourceMissing.cp936, sourceFile});
    case SourceProblem::Unreadable:
        return Joined({kNotStartedJob.cp936, kSourceUnreadable.cp936, sourceFile});
    case SourceProblem::Folder:
        return Joined({kNotStartedJob.cp936, kSourceIsFolder.cp936, sourceFile});
    case SourceProblem::NotOnDisk:
        return Joined({kNotStartedJob.cp936, kSourceNotOnDisk.cp936, sourceFile});
    }
    return {};
}

std::string OutputRefusal(OutputKind output, OutputProblem problem, std::string_view file) {
    using namespace texts;
    const std::string_view label = output == OutputKind::Wavelength ? kWavelengthLabel.cp936 : kQuantityLabel.cp936;
    switch (problem) {
    case OutputProblem::None:
        return {};
    case OutputProblem::Empty:
        return Joined({kNotStartedJob.cp936, kNotFilled.cp936, label});
    case OutputProblem::Folder:
        return Joined({kNotStartedJob.cp936, label, kIsFolder.cp936, file});
    case OutputProblem::ReadOnly:
        return Joined({kNotStartedJob.cp936, kCannotWrite.cp936, label, kReadOnly.cp936, file});
    case OutputProblem::InUse:
        return Joined({kNotStartedJob.cp936, kCannotWrite.cp936, label, kInUse.cp936, file});
    }
    return {};
}

std::string FolderNotCreatedNotice(std::string_view folder) {
    return texts::Joined({texts::kNotStartedJob.cp936, texts::kFolderNotCreated.cp936, folder});
}

std::string CreateFoldersQuestion(const std::vector<std::string>& folders) {
    return texts::WithLines(texts::kCreateFoldersQuestion.cp936, folders);
}

}  // namespace tessaro
