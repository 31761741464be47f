// What the path texts of a job name, read as Windows reads them, free of any
// window system: one spelling per file, devices, the folder of the data file.
//
// Texts are byte strings in the ANSI code page; the caller says which bytes
// lead a double-byte character.
#pragma once

#include <string>
#include <string_view>

#include "ansichars.hpp"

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
std::string PathIdentity(std::string_view path, std::string_view currentFolder, LeadBytePredicate isLead);

// Whether both texts name the same file. An empty text names no file.
bool NameSameFile(std::string_view a, std::string_view b, std::string_view currentFolder, LeadBytePredicate isLead);

// The folder of the file that the source text names, as the output folder
// field gets it: "D:\data\run1.dat" gives "D:\data", "D:\run1.dat" gives
// "D:\". Empty when the text names no folder ("run1.dat") or no file
// ("D:\data\").
std::string SourceFolder(std::string_view sourceText, LeadBytePredicate isLead);

// Whether the path names a device rather than a file: a name the system
// keeps for one (CON, NUL, COM1, ... in any folder, with any extension) or
// a path in the device namespace ("\\.\pipe\x"; "\\.\D:\a" is a file).
bool NamesDevice(std::string_view path, LeadBytePredicate isLead);

}  // namespace tessaro
