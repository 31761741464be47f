// The checks before a job carried out: the gate's steps taken one after
// another, its looks made, its notices shown, its questions asked, and the
// folders and empty text files it creates taken back when the job does not
// start. Free of any window system: the looks, the files and the boxes come
// through interfaces.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansichars.hpp"
#include "batchgate.hpp"
#include "jobdisk.hpp"
#include "jobplan.hpp"
#include "sensortables.hpp"
#include "startgate.hpp"

namespace tessaro {

// The looks at the user's files that only the system can make.
class JobLooks {
public:
    virtual ~JobLooks() = default;
    // What is at each path of the job; nothing is created or changed.
    virtual JobFacts FactsOf(const ConversionJob& job) = 0;
    // Whether a converter could write the text file.
    virtual WriteAnswer Writable(std::string_view textFile) = 0;
    // The text that every name of one existing file shares.
    virtual std::string IdentityOf(const std::string& path) = 0;
    // quanrec asked, in one start, which sensor table it would convert each
    // data file with.
    virtual SensorCheckRun AskSensorTables(const std::vector<std::string>& dataFiles) = 0;
    // The checks of several recordings have looked at `done` of `count`;
    // false when the user ended them.
    virtual bool Checked(std::size_t /*done*/, std::size_t /*count*/) { return true; }
};

// What the gate works through.
struct GateWays {
    JobLooks& looks;
    JobDisk& disk;
    JobQuestions& questions;
    LeadBytePredicate isLead;
};

// One recording's job: its plan when it may start. Each refusal is a notice
// that says why; a question's Yes creates the missing folders or agrees to
// replace the earlier text files (No is the default). The text files that do
// not exist yet are created empty before the start, so that two names of one
// new file are found out. Last, quanrec is asked which sensor table it will
// use; one it would refuse refuses the start. What the gate created is taken
// back when the job does not start.
std::optional<JobPlan> WalkGate(GateWays& ways, const ConversionJob& job);

// The several recordings of `facts`: the questions of NextBatchStep (Yes/No,
// replacing Yes/No/Cancel with No the default), then each recording through
// the one-recording gate and no two names of the job one file, telling the
// looks how far they have come; then quanrec asked about the sensor tables
// of all at once; then the notice with the number of recordings and the
// tables. Checks the user ended start nothing and leave nothing created.
std::optional<JobPlan> WalkSeveralGate(GateWays& ways, const BatchFacts& facts);

}  // namespace tessaro
