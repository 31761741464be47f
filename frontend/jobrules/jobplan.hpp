// What the start gate hands the runner: the recordings of a job as the gate
// left them, each with its two text files. Free of any window system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jobrules.hpp"
#include "sensortables.hpp"

namespace tessaro {

// One text file of one recording as the gate left it.
struct OutputPlan {
    std::string path;            // exactly the name the converter is given
    bool replaces = false;       // an earlier file there that the user agreed to replace
    bool createdByGate = false;  // created empty by the gate to compare identities
};

// One recording to convert.
struct RecordingPlan {
    ConversionJob job;                   // its five texts, as one recording's job has them
    std::uint64_t recordsToConvert = 0;  // records of the range when the gate looked
    int channels = 0;
    OutputPlan quantity, wavelength;
    // The table quanrec said it will convert it with; none before it was asked.
    std::optional<SensorTableUse> sensorTable;
    bool wholeName = false;  // its text files named by the whole name before the extension

    const OutputPlan& Output(OutputKind output) const {
        return output == OutputKind::Wavelength ? wavelength : quantity;
    }
};

// A recording that will not be converted, and why (in the words of the notices).
struct RecordingLeftOut {
    std::string sourceFile;
    std::string reason;
};

struct JobPlan {
    std::vector<RecordingPlan> recordings;  // in the order they are converted
    std::vector<RecordingLeftOut> leftOut;  // refused or skipped before the start
    bool several = false;                   // the data file field named several recordings
};

}  // namespace tessaro
