// The facts the start gate needs about the paths of a job, gathered through
// the file operations.
#pragma once

#include <string>
#include <string_view>

#include "jobrules.hpp"
#include "startgate.hpp"

namespace tessaro {

// What is at each path of the job, which existing paths are one file, how
// the data file opens and its header; no file is created or changed.
// Relative paths are taken from the current folder, as the converters take
// them.
JobFacts GatherJobFacts(const ConversionJob& job);

// The first converter not in the program's folder, or empty.
std::string MissingConverter(const std::string& programFolder);

// The facts of a data file alone, for each recording of a job of several.
SourceFacts GatherSourceFacts(const std::string& sourceFile);

// Whether a converter could write the text file: it is opened for writing
// without being emptied, and a file that this look created is removed again.
WriteAnswer LookWhetherWritable(std::string_view textFile);

}  // namespace tessaro
