#include "pathnames.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace tessaro {

namespace {

// Separators as backslashes and ASCII letters in upper case; the bytes of a
// double-byte character are copied as they are.
std::string Normalised(std::string_view path, LeadBytePredicate isLead) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t pos = 0; pos < path.size();) {
        const std::size_t size = CharLength(path, pos, isLead);
        char c = path[pos];
        if (size == 1 && c == '/') c = '\\';
        if (size == 1) c = AsciiUpper(c);
        out += c;
        if (size == 2) out += path[pos + 1];
        pos += size;
    }
    return out;
}

// Position of the first separator at or after `from` (a character start), or
// the end.
std::size_t NextSeparator(std::string_view text, std::size_t from, LeadBytePredicate isLead) {
    while (from < text.size() && text[from] != '\\') from += CharLength(text, from, isLead);
    return from;
}

// A full path as its root ("D:" or "\\SERVER\SHARE", never ending in a
// separator) and its names.
struct PathParts {
    std::string root;
    std::vector<std::string> names;
};

// Windows drops the trailing full stops and spaces of a name (it cannot
// create a file or folder whose name ends in one): "out. " names "out".
std::string_view Trimmed(std::string_view name, LeadBytePredicate isLead) {
    std::size_t keep = 0;
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t size = CharLength(name, pos, isLead);
        if (size == 2 || (name[pos] != '.' && name[pos] != ' ')) keep = pos + size;
        pos += size;
    }
    return name.substr(0, keep);
}

// Adds the names of a normalised relative path, resolving "." and "..";
// ".." never climbs above the root. Every name loses its trailing full stops
// and spaces; one left empty ("...") names the folder it stands in.
void AppendNames(std::string_view text, LeadBytePredicate isLead, std::vector<std::string>& names) {
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = NextSeparator(text, begin, isLead);
        const std::string_view name = text.substr(begin, end - begin);
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (const std::string_view kept = Trimmed(name, isLead); !kept.empty()) {
            names.emplace_back(kept);
        }
        begin = end + 1;
    }
}

PathParts FullParts(std::string_view n, const PathParts* current, LeadBytePredicate isLead);

// A path after "\\?\" or "\\.\": a drive ("D:\out"), a share
// ("UNC\SRV\SHARE\a"), or a device or volume of its own ("CON",
// "PIPE\name"), under one root whichever prefix named it.
PathParts PrefixedParts(std::string_view rest, LeadBytePredicate isLead) {
    if (rest == "UNC" || rest.starts_with("UNC\\"))
        return FullParts("\\\\" + std::string(rest.substr(std::min<std::size_t>(4, rest.size()))), nullptr, isLead);
    PathParts parts;
    if (rest.size() >= 2 && rest[1] == ':' && rest[0] >= 'A' && rest[0] <= 'Z' &&
        (rest.size() == 2 || rest[2] == '\\')) {
        parts.root = std::string(rest.substr(0, 2));
        AppendNames(rest.substr(2), isLead, parts.names);
        return parts;
    }
    const std::size_t device = NextSeparator(rest, 0, isLead);
    parts.root = "\\\\.\\" + std::string(rest.substr(0, device));
    if (device < rest.size()) AppendNames(rest.substr(device + 1), isLead, parts.names);
    return parts;
}

// The parts of a normalised path, relative ones taken from current (itself
// full, or null).
PathParts FullParts(std::string_view n, const PathParts* current, LeadBytePredicate isLead) {
    // Also "\\?" and "\\." alone: no server has such a name.
    if (n.size() >= 3 && n.starts_with("\\\\") && (n[2] == '?' || n[2] == '.') && (n.size() == 3 || n[3] == '\\'))
        return PrefixedParts(n.substr(std::min<std::size_t>(4, n.size())), isLead);
    PathParts parts;
    std::string_view rest = n;
    if (n.size() >= 2 && n[0] == '\\' && n[1] == '\\') {
        const std::size_t server = NextSeparator(n, 2, isLead);
        const std::size_t share = server < n.size() ? NextSeparator(n, server + 1, isLead) : n.size();
        parts.root = std::string(n.substr(0, share));
        rest = n.substr(share);
    } else if (n.size() >= 2 && n[1] == ':' && n[0] >= 'A' && n[0] <= 'Z') {
        parts.root = std::string(n.substr(0, 2));
        rest = n.substr(2);
        if (!rest.starts_with('\\') && current && current->root == parts.root) parts = *current;
    } else if (n.starts_with('\\')) {
        if (current) parts.root = current->root;
    } else if (current) {
        parts = *current;
    }
    AppendNames(rest, isLead, parts.names);
    return parts;
}

// Names the system keeps for devices in every folder.
constexpr std::array<std::string_view, 7> kDeviceNames = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};

bool IsDeviceName(std::string_view name) {
    std::string upper;
    for (char c : name) upper += AsciiUpper(c);
    for (std::string_view device : kDeviceNames)
        if (upper == device) return true;
    // COM1 to COM9 and LPT1 to LPT9.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}

}  // namespace

std::string PathIdentity(std::string_view path, std::string_view currentFolder, LeadBytePredicate isLead) {
    const PathParts current = FullParts(Normalised(currentFolder, isLead), nullptr, isLead);
    const PathParts parts = FullParts(Normalised(path, isLead), &current, isLead);
    std::string identity = parts.root;
    for (const std::string& name : parts.names) identity += '\\' + name;
    // A drive's root as "D:\": "D:" alone would name that drive's current folder.
    if (parts.names.empty() && identity.size() == 2 && identity[1] == ':') identity += '\\';
    return identity;
}

bool NameSameFile(std::string_view a, std::string_view b, std::string_view currentFolder, LeadBytePredicate isLead) {
    if (a.empty() || b.empty()) return false;
    return PathIdentity(a, currentFolder, isLead) == PathIdentity(b, currentFolder, isLead);
}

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

}  // namespace tessaro
