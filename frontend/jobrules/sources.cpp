/*
 * Turns the data file field's text into full paths of recordings. ReadSourceText sorts the text
 * into one path, a quoted list or a pattern; SourcesOf completes the paths with FullSourcePath, or
 * lists the pattern's folder through the caller's lister and keeps the matching names in order.
 * The remaining functions use the same reading to fill the output fields, so all agree on what
 * counts as several.
 */
#include "sources.hpp"

#include <algorithm>

#include "pathnames.hpp"

namespace tessaro {

namespace {

bool IsWildcard(char c) { return c == '*' || c == '?'; }

// Position of the last single-byte separator, or npos.
std::size_t LastSeparator(std::string_view text, LeadBytePredicate isLead) {
    // Walks whole characters from the front: a double-byte character's second byte can equal "\",
    // so a search from the end could stop inside one.
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, isLead))
        if (IsSeparator(text[pos])) found = pos;
    return found;
}

bool HasWildcard(std::string_view text, LeadBytePredicate isLead) {
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos, isLead))
        if (IsWildcard(text[pos])) return true;
    return false;
}

// The paths of a list, or none when the text is not one.
std::optional<std::vector<std::string>> QuotedPaths(std::string_view text, LeadBytePredicate isLead) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos || text[pos] != '"') return std::nullopt;
    std::vector<std::string> paths;
    while (pos < text.size()) {
        if (text[pos] != '"') return std::nullopt;
        std::size_t end = pos + 1;
        while (end < text.size() && text[end] != '"') end += CharLength(text, end, isLead);
        // A missing closing quote or an empty pair makes the whole text no list; ReadSourceText
        // then takes it as a pattern or one path, quotes included.
        if (end >= text.size() || end == pos + 1) return std::nullopt;
        paths.emplace_back(text.substr(pos + 1, end - pos - 1));
        pos = end + 1;
        if (pos < text.size() && text[pos] != ' ') return std::nullopt;
        // After trailing spaces the search gives npos, which min turns into the end of the text,
        // so the loop ends normally.
        pos = std::min(text.size(), text.find_first_not_of(' ', pos));
    }
    return paths;
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':' && IsDriveLetter(path[0]); }

// The name in the folder, a separator between them unless the folder ends in one.
std::string PathInFolder(std::string_view folder, std::string_view name, LeadBytePredicate isLead) {
    std::string path(folder);
    // Keeps the folder's spelling, with no separator added, for a bare "D:" on the current drive.
    if (name.empty()) return path;
    if (!path.empty() && !EndsWithChar(path, '\\', isLead) && !EndsWithChar(path, '/', isLead)) path += '\\';
    path += name;
    return path;
}

// "D:" or "\\SERVER\SHARE" of a full path.
std::string_view RootOf(std::string_view full, LeadBytePredicate isLead) {
    if (HasDrive(full)) return full.substr(0, 2);
    // Starts after the two leading separators and stops at the second one that follows:
    // "\\SRV\SHARE\data" gives "\\SRV\SHARE". Without a second one the whole text is the root.
    std::size_t pos = 2;
    for (int names = 0; pos < full.size(); pos += CharLength(full, pos, isLead)) {
        if (IsSeparator(full[pos]) && ++names == 2) break;
    }
    return full.substr(0, pos);
}

}  // namespace

// The result holds at least one path, even for an empty text, because QuotedPaths returns none
// rather than an empty list. Callers rely on this when they take front().
SourceText ReadSourceText(std::string_view text, LeadBytePredicate isLead) {
    if (auto paths = QuotedPaths(text, isLead)) {
        const SourceTextKind kind = paths->size() == 1 ? SourceTextKind::One : SourceTextKind::List;
        return {kind, std::move(*paths)};
    }
    const std::size_t separator = LastSeparator(text, isLead);
    const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    // Wildcards count only in the last name: "D:\d*\run.dat" is read as one path, not a pattern.
    if (HasWildcard(text.substr(nameStart), isLead) && !HasWildcard(text.substr(0, nameStart), isLead))
        return {SourceTextKind::Pattern, {std::string(text)}};
    return {SourceTextKind::One, {std::string(text)}};
}

bool MatchesNamePattern(std::string_view name, std::string_view pattern, LeadBytePredicate isLead) {
    std::string nameStorage, patternStorage;
    const auto n = FoldedChars(name, isLead, nameStorage);
    const auto p = FoldedChars(pattern, isLead, patternStorage);
    // The last "*" seen and where the name stood then: on a mismatch the
    // star takes one character more.
    std::size_t i = 0, j = 0, star = std::string_view::npos, starName = 0;
    // For "A11B" against "*1B" the star first takes "A"; the first "1" fits but the next does not
    // fit "B", so the star takes that "1" too and the rest matches. Only the latest star is ever
    // retried.
    while (i < n.size()) {
        if (j < p.size() && p[j] == "*") {
            star = j++;
            starName = i;
        } else if (j < p.size() && (p[j] == "?" || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (star != std::string_view::npos) {
            j = star + 1;
            i = ++starName;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == "*") ++j;
    // Once the name is used up, only stars may be left in the pattern; an empty name thus matches
    // "*" but not "?".
    return j == p.size();
}

std::string FullSourcePath(std::string_view path, std::string_view currentFolder, LeadBytePredicate isLead) {
    // Devices are tested first, so that "CON" is not joined to the current folder and turned into
    // a file path.
    if (path.empty() || NamesDevice(path, isLead)) return std::string(path);
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return std::string(path);
    if (HasDrive(path)) {
        if (path.size() >= 3 && IsSeparator(path[2])) return std::string(path);
        // With "D:\data" current, "d:run.dat" becomes "D:\data\run.dat" and "E:run.dat" becomes
        // "E:\run.dat".
        const bool sameDrive =
            HasDrive(currentFolder) && (currentFolder[0] | 0x20) == (path[0] | 0x20);  // ASCII letters alike
        return PathInFolder(sameDrive ? std::string(currentFolder) : std::string(path.substr(0, 2)) + "\\",
                            path.substr(2), isLead);
    }
    // A single leading separator means the current folder's root: "\run.dat" under "D:\data"
    // becomes "D:\run.dat".
    if (IsSeparator(path[0])) return std::string(RootOf(currentFolder, isLead)) + std::string(path);
    return PathInFolder(currentFolder, path, isLead);
}

Sources SourcesOf(std::string_view text, std::string_view currentFolder, const FolderLister& listFolder,
                  LeadBytePredicate isLead) {
    Sources sources;
    SourceText read = ReadSourceText(text, isLead);
    if (read.kind != SourceTextKind::Pattern) {
        sources.several = read.kind == SourceTextKind::List;
        // An empty text is still one path, so it is dropped here and gives no files.
        for (const std::string& path : read.paths)
            if (!path.empty()) sources.files.push_back(FullSourcePath(path, currentFolder, isLead));
        return sources;
    }
    sources.several = true;
    sources.pattern = read.paths.front();
    // This view and the two cut from it point into sources.pattern, which must not change while
    // they are in use.
    const std::string_view pattern = sources.pattern;
    const std::size_t separator = LastSeparator(pattern, isLead);
    std::string_view folderText, namePattern = pattern;
    if (separator != std::string_view::npos) {
        // A root keeps its separator: "\*.dat" and "D:\*.dat" list the root.
        const bool root = separator == 0 || (separator == 2 && HasDrive(pattern));
        folderText = pattern.substr(0, root ? separator + 1 : separator);
        namePattern = pattern.substr(separator + 1);
    } else if (HasDrive(pattern)) {
        // "D:*.dat" has no separator; FullSourcePath turns the bare "D:" into the current folder
        // or that drive's root.
        folderText = pattern.substr(0, 2);
        namePattern = pattern.substr(2);
    }
    const std::string folder =
        folderText.empty() ? std::string(currentFolder) : FullSourcePath(folderText, currentFolder, isLead);
    const auto entries = listFolder(folder);
    // A folder that cannot be listed is told apart from one without matches, which returns
    // normally with no files.
    if (!entries) {
        sources.folderUnlisted = true;
        return sources;
    }
    // The pointers refer to elements of entries, which has to outlive them and stay unchanged.
    std::vector<const FolderEntry*> matched;
    for (const FolderEntry& entry : *entries)
        if (!entry.folder && MatchesNamePattern(entry.name, namePattern, isLead)) matched.push_back(&entry);
    // Stable, so names that NameOrderLess ranks equal keep the lister's order.
    std::stable_sort(matched.begin(), matched.end(), [isLead](const FolderEntry* a, const FolderEntry* b) {
        return NameOrderLess(a->name, b->name, isLead);
    });
    // Inexact names are set apart from the files but keep the same order and full path.
    for (const FolderEntry* entry : matched)
        (entry->exact ? sources.files : sources.outsideCodePage).push_back(PathInFolder(folder, entry->name, isLead));
    return sources;
}

bool NamesSeveral(std::string_view sourceText, LeadBytePredicate isLead) {
    return ReadSourceText(sourceText, isLead).kind != SourceTextKind::One;
}

std::string FirstSourceFolder(std::string_view sourceText, LeadBytePredicate isLead) {
    return SourceFolder(ReadSourceText(sourceText, isLead).paths.front(), isLead);
}

OutputPaths OutputFieldsOf(std::string_view sourceText, std::string_view folderText, LeadBytePredicate isLead) {
    const SourceText read = ReadSourceText(sourceText, isLead);
    // No single name fits several recordings, so "*" takes the place of the path.
    if (read.kind != SourceTextKind::One) return MakeOutputPaths("*", folderText, isLead);
    return MakeOutputPaths(read.paths.front(), folderText, isLead);
}

}  // namespace tessaro
