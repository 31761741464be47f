// The text files of a job of several recordings, free of any window system.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ansichars.hpp"
#include "jobrules.hpp"

namespace tessaro {

struct SeveralOutput {
    OutputPaths paths;
    bool wholeName = false;  // named by the whole name before the extension
    bool clashes = false;    // even so one of its files is another recording's
};

// Each recording's text files are named as one recording's are, by the name
// before its first full stop. Recordings that this gives one file between
// them are named by the whole name before their extension instead
// ("run.1.dat", "run.2.dat": "run.1pv.txt", "run.2pv.txt"). A recording
// whose text file is still another recording's text file or data file
// clashes: it cannot be converted, and the others can. Files are told apart
// by `identity` (a text that two names of one file share); the work grows
// with n log n.
std::vector<SeveralOutput> NameSeveralOutputs(const std::vector<std::string>& sources, std::string_view folder,
                                              const std::function<std::string(const std::string&)>& identity,
                                              LeadBytePredicate isLead);

}  // namespace tessaro
