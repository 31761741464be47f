// What the dialog makes of a data file handed to it on its command line
// ("Open with", "Send to", a file dropped on the program's icon), free of
// any window system.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ansichars.hpp"

namespace tessaro {

struct CommandLineFile {
    std::string dataFile;  // for field 1001; empty when none was handed over
    // What is ignored, as a command line would quote it; empty when nothing is.
    std::string ignored;
};

// One argument that names an existing file is the data file; no argument is
// nothing; anything else (two arguments, a file that does not exist, a
// folder) is ignored whole.
CommandLineFile ReadCommandLine(const std::vector<std::string>& arguments,
                                const std::function<bool(const std::string&)>& isExistingFile,
                                LeadBytePredicate isLead);

// The notice that names the ignored command line.
std::string IgnoredCommandLineNotice(const std::string& ignored);

}  // namespace tessaro
