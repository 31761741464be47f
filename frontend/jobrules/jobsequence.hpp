// A job's recordings carried out in their order, free of any window system:
// the notices before, the question whether to stop, each recording's run,
// then its questions and notices, or for several recordings one summary.
// What only the dialog can do comes through JobHands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ansichars.hpp"
#include "jobdisk.hpp"
#include "jobplan.hpp"
#include "jobrules.hpp"

namespace tessaro {

// Where a recording stands in a job of several: the caption and the taskbar
// button then show the job's percentage over the records of all.
struct JobPlace {
    std::size_t index = 0;                 // of the recording under way
    std::vector<std::uint64_t> recordsOf;  // each recording's records to convert
    bool failedBefore = false;             // one before it failed: the bar is in its error state
};

// How one recording ended, for the job's summary and its taskbar button.
struct RecordingRun {
    bool started = false;                    // its converters were started
    bool stopped = false;                    // by the user
    bool failed = false;                     // a converter failed or converted nothing
    std::vector<ConverterOutcome> outcomes;  // in the order of kOutputKinds
    std::string refusal;                     // why it did not start
};

class JobHands {
public:
    virtual ~JobHands() = default;
    // Moves the earlier files aside, starts both converters, waits for them
    // and settles their text files.
    virtual RecordingRun Run(const RecordingPlan& recording, const std::optional<JobPlace>& place) = 0;
    // Whether a stop was requested since the last call.
    virtual bool TakeStopRequest() = 0;
    // The taskbar button's bar in its error state.
    virtual void ShowError() = 0;
    // Opens a text file as its question says; false when the viewer cannot be started.
    virtual bool OpenTextFile(const JobStep& question) = 0;
    virtual void OpenFolder(const std::string& folder) = 0;
};

// What a job works through.
struct JobWays {
    JobHands& hands;
    JobDisk& disk;
    JobQuestions& questions;
    LeadBytePredicate isLead;
};

// A job of one recording: the command notice, the run, then for each
// converter its question whether to open the text file (a notice names a
// viewer that could not be started), or its notice when it did not finish.
// A stop requested before the start asks; Yes removes what the gate created.
void RunOneRecording(JobWays& ways, const RecordingPlan& recording);

// A job of several: one after another; a failure goes into the summary and
// the next starts, a stop starts no more (each one left loses what the gate
// created); one summary tells how each ended and offers to open the output
// folder.
void RunSeveralRecordings(JobWays& ways, const JobPlan& plan);

}  // namespace tessaro
