// The start gate's result, which the runner carries out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jobrules.hpp"

namespace tessaro {
// One text file of one recording as the gate left it.
struct OutputPlan {
    std::string path;       // exactly the name the converter is given
    bool replaces = false;  // an earlier file there that the user agreed to replace (moved aside, not removed, before
                            // its converter starts)
    bool createdByGate = false;  // created empty by the gate to compare identities; removed after the job when its
                                 // converter did not write it
};
// One recording to convert.
struct RecordingPlan {
    ConversionJob job;                   // its five texts, as one recording's job has them
    std::uint64_t recordsToConvert = 0;  // records of the range when the gate looked (the result check compares the
                                         // text file's record lines with it)
    int channels = 0;
    OutputPlan quantity, wavelength;
};
// A recording that will not be converted, and why (in the words of the notices).
struct RecordingLeftOut {
    std::string sourceFile;
    std::string reason;
};
struct JobPlan {
    std::vector<RecordingPlan> recordings;  // in the order they are converted; one for a job of one recording
    std::vector<RecordingLeftOut>
        leftOut;           // refused or skipped before the start (counted "not converted" in the summary)
    bool several = false;  // field 1001 named several recordings (a list or a pattern), even if one is left
};
}  // namespace tessaro
