// Checks before a conversion job starts, free of any window system: whether
// two fields name one file, and what the user is asked before text files are
// replaced.
//
// Texts are byte strings in the ANSI code page; the caller says which bytes
// lead a double-byte character. Messages are in code page 936.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ansichars.hpp"
#include "jobrules.hpp"

namespace tessaro {

// The path by which Windows finds the file that `path` names, in one
// spelling per file: made full against `currentFolder` (a full path; a drive
// without a separator, "D:run1.dat", means that drive's root unless it is the
// current folder's drive), "." and ".." resolved, "/" read as "\", repeated
// separators as one, the trailing full stops and spaces of every name
// dropped, and ASCII letters in upper case. "\\?\" and "\\.\" lead to the
// same file as the path after them ("\\?\UNC\SRV\SHARE" is "\\SRV\SHARE");
// a device ("\\.\CON", "\\.\PIPE\x") keeps its name as the root. A
// double-byte character is kept whole: its second byte is no separator and
// is never case-folded. Two spellings of one existing file that no text rule
// sees (a hard link, a short 8.3 name) are the caller's to compare by the
// file's identity.
std::string FileIdentity(std::string_view path, std::string_view currentFolder, LeadBytePredicate isLead);

// Whether both texts name the same file. An empty text names no file.
bool NameSameFile(std::string_view a, std::string_view b, std::string_view currentFolder, LeadBytePredicate isLead);

// Which fields of a job name the same file. Sameness is transitive, so
// either no pair, one pair, or all three clash.
struct FieldClashes {
    bool quantityIsWavelength = false;
    bool quantityIsSource = false;
    bool wavelengthIsSource = false;

    bool Any() const { return quantityIsWavelength || quantityIsSource || wavelengthIsSource; }
};
FieldClashes FindFieldClashes(const ConversionJob& job, std::string_view currentFolder, LeadBytePredicate isLead);

// The notice that refuses the job: the dialog's labels of the fields that
// clash, then the text of the first of them. Empty when nothing clashes.
std::string ClashNotice(const FieldClashes& clashes, const ConversionJob& job);

// The Yes/No question asked before anything starts, naming the output files
// that already exist, one per line.
std::string ReplaceQuestion(const std::vector<std::string>& existingFiles);

}  // namespace tessaro
