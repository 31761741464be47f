// What the data file field (1001) names, free of any window system: one data
// file, a list of them (each path in double quotes, separated by spaces:
// "D:\data\run1.dat" "D:\data\run2.dat"), or a name pattern ("*" and "?" in
// the last component: D:\data\*.dat).
//
// Texts are byte strings in the ANSI code page; the caller says which bytes
// lead a double-byte character, so that the second byte of one is never
// taken for a backslash, a quote or a wildcard.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansichars.hpp"
#include "jobrules.hpp"
#include "pathlist.hpp"

namespace tessaro {

// How the field's text reads.
enum class SourceTextKind { One, List, Pattern };
struct SourceText {
    SourceTextKind kind = SourceTextKind::One;
    // One: the path (without its quotes when it was quoted alone); List: each
    // path without its quotes, in the field's order; Pattern: the pattern.
    std::vector<std::string> paths;
};
// A text that begins with a double quote, after any spaces, and is made of
// quoted paths separated by spaces is a list (of one path, when it holds one);
// a quote left open, text outside quotes or an empty pair make it one path
// as typed. Otherwise a wildcard in the last component, none before it,
// makes a pattern; anything else is one path as typed.
SourceText ReadSourceText(std::string_view text, LeadBytePredicate isLead);

// Whether a file name matches a pattern of the last component: "*" any run
// of characters, "?" exactly one (a double-byte character is one), ASCII
// letters alike in either case, as the system compares names.
bool MatchesNamePattern(std::string_view name, std::string_view pattern, LeadBytePredicate isLead);

// A path made full against the current folder (itself full) by its text
// alone: "run1.dat", "\run1.dat" and "D:run1.dat" (the current folder when
// it is on D:, else D:\). Full paths and device names are returned as they
// are; "." and ".." are left for the system.
std::string FullSourcePath(std::string_view path, std::string_view currentFolder, LeadBytePredicate isLead);

// One entry of a folder as the system lists it.
struct FolderEntry {
    std::string name;     // in the ANSI code page; when not exact, with "?" for what it cannot hold
    bool folder = false;  // a folder (or a link to one), never a data file
    bool exact = true;    // the code page holds the name exactly
};
// The entries of a folder (a full path); none when it cannot be listed.
using FolderLister = std::function<std::optional<std::vector<FolderEntry>>(const std::string& folder)>;

// The data files that the field's text names.
struct Sources {
    // Full paths, in the field's order for a list and in name order for a
    // pattern; for one path, that path made full.
    std::vector<std::string> files;
    // The text named several recordings (a list of more than one path, or a
    // pattern), however many files it gave.
    bool several = false;
    // The pattern as typed, when the text was one (to name it when it
    // matches nothing); empty otherwise.
    std::string pattern;
    // A pattern whose folder could not be listed.
    bool folderUnlisted = false;
    // Files the pattern matched whose names the code page cannot hold
    // exactly, full, with "?" for what it cannot hold; not in `files`, since
    // no converter can be given them.
    std::vector<std::string> outsideCodePage;
};
Sources SourcesOf(std::string_view text, std::string_view currentFolder, const FolderLister& listFolder,
                  LeadBytePredicate isLead);

// Whether the text names several recordings (a list of more than one path,
// or a pattern), told from the text alone.
bool NamesSeveral(std::string_view sourceText, LeadBytePredicate isLead);

// The folder of the first recording the text names, as the output folder
// field gets it (SourceFolder); a pattern's own folder stands for the files
// it matches.
std::string FirstSourceFolder(std::string_view sourceText, LeadBytePredicate isLead);

// What the output fields 1006 and 1007 show for the source and folder
// texts: the two paths of one recording (MakeOutputPaths), or for several
// the rule by which each recording's files are named, "*" standing for its
// base name: D:\out\*pv.txt and D:\out\*wl.txt.
OutputPaths OutputFieldsOf(std::string_view sourceText, std::string_view folderText, LeadBytePredicate isLead);

}  // namespace tessaro
