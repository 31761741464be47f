// What is checked on disk before a job starts, told in the job's words: the
// data file, the output files and their folders. Free of any window system;
// the caller looks at the files and passes in what it found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ansichars.hpp"
#include "jobrules.hpp"

namespace tessaro {

// The folder of the file that the source text names, as the output folder
// field gets it: "D:\data\run1.dat" gives "D:\data", "D:\run1.dat" gives
// "D:\". Empty when the text names no folder ("run1.dat") or no file
// ("D:\data\").
std::string SourceFolder(std::string_view sourceText, LeadBytePredicate isLead);

// Whether the path names a device rather than a file: a name the system
// keeps for one (CON, NUL, COM1, ... in any folder, with any extension) or
// a path in the device namespace ("\\.\pipe\x"; "\\.\D:\a" is a file).
bool NamesDevice(std::string_view path, LeadBytePredicate isLead);

enum class SourceProblem { None, Empty, Missing, Unreadable, Folder, NotOnDisk };
enum class OutputProblem { None, Empty, Folder, ReadOnly, InUse };

// The notices that refuse a job; each begins "转换未开始! " and names the
// field, then the file.
std::string SourceRefusal(SourceProblem problem, std::string_view sourceFile);
std::string OutputRefusal(OutputKind output, OutputProblem problem, std::string_view file);
std::string FolderNotCreatedNotice(std::string_view folder);

// The Yes/No question before missing folders are created, one per line.
std::string CreateFoldersQuestion(const std::vector<std::string>& folders);

}  // namespace tessaro
