// The facts the start gate needs about the paths of a job, gathered through
// the file operations.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gatechecks.hpp"
#include "jobrules.hpp"
#include "startgate.hpp"

namespace tessaro {

// The folders a job's looks list for the names that reach several files by
// case, each listed once and told of what the gate creates: the looks of
// many recordings in one folder take one listing, not one each.
class FolderListings {
public:
    // The entries of its folder that the path's name finds regardless of
    // case, as full paths in byte order; none unless there are several.
    std::vector<std::string> ReachedByCase(const std::string& path);
    // A file the gate created joins its folder's listing.
    void FileCreated(const std::string& path);
    // A folder the gate created is listed when a look needs it.
    void FolderCreated(const std::string& folder);

private:
    // By the folder's full name; none for a folder that could not be listed.
    std::map<std::string, std::optional<EntriesByCase>> m_folders;
};

// What is at each path of the job, which existing paths are one file, how
// the data file opens and its header; no file is created or changed.
// Relative paths are taken from the current folder, as the converters take
// them.
JobFacts GatherJobFacts(const ConversionJob& job, FolderListings& listings);

// The first converter not in the program's folder, or empty.
std::string MissingConverter(const std::string& programFolder);

// The facts of a data file alone, for each recording of a job of several.
SourceFacts GatherSourceFacts(const std::string& sourceFile, FolderListings& listings);
// The same for the quick look, with a listing of its own.
SourceFacts GatherSourceFacts(const std::string& sourceFile);

// Whether a converter could write the text file: it is opened for writing
// without being emptied, and a file that this look created is removed again.
WriteAnswer LookWhetherWritable(std::string_view textFile);

}  // namespace tessaro
