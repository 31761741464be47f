// The checks before a job starts that decide whether each name means one
// file, that file a disk file, and whether the data file is a recording the
// converters will convert. Free of any window system: the caller looks at
// the files and passes in what it found.
//
// Texts are byte strings in the ANSI code page; the caller says which bytes
// lead a double-byte character. Messages are in code page 936.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ansichars.hpp"
#include "jobrules.hpp"
#include "recording.hpp"

namespace tessaro {

// Whether a "\\?\" path holds a name that the system takes as it is but no
// other program can reach: one that ends in a full stop or a space, or is
// "." or "..". Any other path is read the usual way, those names included.
bool HasUnreachableLiteralName(std::string_view path, LeadBytePredicate isLead);

// A folder's entries by their names as the system looks a name up
// regardless of case: equal but for the case of ASCII letters, as file
// identities compare. The many names of a job look it up without going
// through the folder again.
class EntriesByCase {
public:
    explicit EntriesByCase(LeadBytePredicate isLead) : m_isLead(isLead) {}
    void Add(const std::string& entry);
    // The entries the name finds, in byte order. More than one: the name
    // reaches several files, and which one a converter opens is not the one
    // checked.
    std::vector<std::string> Reached(std::string_view name) const;

private:
    LeadBytePredicate m_isLead;
    std::map<std::string, std::set<std::string>> m_byFoldedName;
};

// The field of a text file of that kind.
JobField FieldOf(OutputKind output);

// The dialog's label of the field.
std::string_view FieldLabel(JobField field);

// "转换未开始! " and the field, then why no converter could reach the file
// as named, then the path.
std::string UnreachableNameRefusal(JobField field, std::string_view path);
// An output that is a device, a pipe or another file not on disk.
std::string OutputNotOnDiskRefusal(OutputKind output, std::string_view path);
// A name that reaches several files by case; the files follow, one a line.
std::string SeveralByCaseRefusal(JobField field, const std::vector<std::string>& files);
// A converter not found in the program's folder.
std::string ConverterMissingRefusal(std::string_view converter, std::string_view programFolder);

// Why the recording cannot be converted, in the words of the converters'
// notices without "转换未开始! " and the path: not a recording, another
// format version, a negative channel count, or a start line (the range
// field's text) at or past its last record. Empty when both converters will
// write record lines.
std::string RecordingProblem(const RecordingHeader& header, std::uint64_t records, std::string_view startLine);

// The refusal (kRefusal) with the problem and the data file. Empty for no problem.
std::string RecordingRefusal(std::string_view problem, std::string_view sourceFile);

// A refusal's reason alone, without the heading kRefusal opens with and its
// ":\n" and path: what a list of many recordings shows beside each.
std::string ReasonOf(std::string_view refusal);

}  // namespace tessaro
