#include "jobsequence.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "givenanswers.hpp"
#include "memorydisk.hpp"

namespace tessaro {
namespace {

using testing::GivenAnswers;
using testing::MemoryDisk;
using Files = MemoryDisk::Files;

bool NoLeadBytes(unsigned char) { return false; }

// Derives the paths from a short name: "a" gives D:\in\a.dat, D:\out\apv.txt and D:\out\awl.txt.
// The names must differ within a plan, or recordings would share their files.
RecordingPlan Recording(const std::string& name) {
    RecordingPlan recording;
    recording.job = {"D:\\in\\" + name + ".dat", "D:\\out\\" + name + "pv.txt", "D:\\out\\" + name + "wl.txt", "0",
                     "0"};
    recording.quantity = {recording.job.quantityFile, false, true};
    recording.wavelength = {recording.job.wavelengthFile, false, true};
    return recording;
}

// Marks the converter as started in every case; members not set here keep their defaults.
ConverterOutcome Ended(unsigned long status, bool stopped = false) {
    ConverterOutcome outcome;
    outcome.started = true;
    outcome.exitStatus = status;
    outcome.stopped = stopped;
    return outcome;
}

RecordingRun Converted() { return {true, false, false, {Ended(0), Ended(0)}, ""}; }
// One converter ends with status 2 and the other with 0: a single failure is enough to keep the
// recording out of the converted ones.
RecordingRun FailedRun() { return {true, false, true, {Ended(2), Ended(0)}, ""}; }
// Both converters count as stopped by the user, and the cases expect no error to be shown for
// that.
RecordingRun StoppedRun() { return {true, true, false, {Ended(1, true), Ended(1, true)}, ""}; }

// Runs as scripted, in turn; each stop request comes before the run of the
// recording it is given with.
class ScriptedHands : public JobHands {
public:
    // Takes both scripts by value and uses them up, so the const case tables they are copied from
    // stay unchanged.
    ScriptedHands(std::deque<RecordingRun> runs, std::deque<bool> stopRequests)
        : m_runs(std::move(runs)), m_stops(std::move(stopRequests)) {}
    // Notes the source file before handing out the next run. There must be a run left, as front()
    // on an empty deque is undefined, so a test has to script one for each recording that may
    // start.
    RecordingRun Run(const RecordingPlan& recording, const std::optional<JobPlace>&) override {
        ran.push_back(recording.job.sourceFile);
        RecordingRun run = m_runs.front();
        m_runs.pop_front();
        return run;
    }
    bool TakeStopRequest() override {
        // Once the script is used up there are no more requests, so an empty one means that the
        // user never asks to stop.
        if (m_stops.empty()) return false;
        const bool stop = m_stops.front();
        m_stops.pop_front();
        return stop;
    }
    void ShowError() override { errorShown = true; }
    bool OpenTextFile(const JobStep&) override { return true; }
    void OpenFolder(const std::string& folder) override { opened.push_back(folder); }

    std::vector<std::string> ran;
    std::vector<std::string> opened;
    bool errorShown = false;

private:
    std::deque<RecordingRun> m_runs;
    std::deque<bool> m_stops;
};

// The gate's empty text files of each recording not yet converted.
Files GateFiles(const std::vector<RecordingPlan>& recordings) {
    Files files;
    for (const RecordingPlan& recording : recordings) {
        // The files are empty, as a converter has yet to fill them. The scripted runs do not touch
        // the disk, so later differences come from the code under test.
        files[recording.quantity.path] = "";
        files[recording.wavelength.path] = "";
    }
    return files;
}

TEST(RunSeveralRecordings, AStopStartsNoMoreAndTakesBackWhatTheGateCreatedForTheRest) {
    const JobPlan plan{{Recording("a"), Recording("b"), Recording("c")}, {}, true};
    const std::string a = "D:\\in\\a.dat", b = "D:\\in\\b.dat", c = "D:\\in\\c.dat";
    struct Case {
        const char* name;
        std::deque<RecordingRun> runs;
        std::deque<bool> stopRequests;
        std::deque<Answer> answers;  // to the stop question, then to the summary
        std::vector<std::string> ran;
        Files after;  // of the gate's files
        bool errorShown;
        Box summary;
    };
    // In "a stop asked between, Yes" the first request is false, so a runs; the second is true
    // before b, and the Yes leaves a's two files while the four of b and c are removed. After a No
    // the job goes on to the end. A stop inside b's run asks no further question and takes back
    // c's files alone, since b has already started.
    const std::vector<Case> cases = {
        {"all converted",
         {Converted(), Converted(), Converted()},
         {},
         {Answer::No},
         {a, b, c},
         GateFiles(plan.recordings),
         false,
         Box::SummaryAllConverted},
        {"a failure, the next starts",
         {Converted(), FailedRun(), Converted()},
         {},
         {Answer::No},
         {a, b, c},
         GateFiles(plan.recordings),
         true,
         Box::SummaryNotAll},
        {"stopped in the second",
         {Converted(), StoppedRun()},
         {},
         {Answer::No},
         {a, b},
         GateFiles({plan.recordings[0], plan.recordings[1]}),
         false,
         Box::SummaryNotAll},
        {"a stop asked between, Yes",
         {Converted()},
         {false, true},
         {Answer::Yes, Answer::No},
         {a},
         GateFiles({plan.recordings[0]}),
         false,
         Box::SummaryNotAll},
        {"a stop asked between, No",
         {Converted(), Converted(), Converted()},
         {false, true},
         {Answer::No, Answer::No},
         {a, b, c},
         GateFiles(plan.recordings),
         false,
         Box::SummaryAllConverted},
    };
    for (const Case& each : cases) {
        MemoryDisk disk;
        // All six files exist before the call, as if the gate had passed every recording.
        disk.files = GateFiles(plan.recordings);
        ScriptedHands hands(each.runs, each.stopRequests);
        GivenAnswers questions(each.answers);
        JobWays ways{hands, disk, questions, NoLeadBytes};
        RunSeveralRecordings(ways, plan);
        EXPECT_EQ(hands.ran, each.ran) << each.name;
        EXPECT_EQ(disk.files, each.after) << each.name;
        EXPECT_EQ(hands.errorShown, each.errorShown) << each.name;
        // The summary is the last box of a job, after any stop question.
        EXPECT_EQ(questions.boxes.back(), each.summary) << each.name;
        // The summary is answered with No in all cases, so no folder may open.
        EXPECT_TRUE(hands.opened.empty()) << each.name;
    }
}

TEST(RunSeveralRecordings, ARecordingWhoseTextFileBecameADataFileOfTheJobIsNotStarted) {
    const JobPlan plan{{Recording("a"), Recording("b"), Recording("c")}, {}, true};
    const std::string a = "D:\\in\\a.dat", b = "D:\\in\\b.dat", c = "D:\\in\\c.dat";
    // Since the checks: a link to a's recording at b's wavelength file, or c's
    // recording itself moved there.
    for (const std::string& linked : {a, c}) {
        MemoryDisk disk;
        disk.files = GateFiles(plan.recordings);
        // The path must stop being a file of its own before otherNames makes it lead to the linked
        // recording.
        disk.files.erase(plan.recordings[1].wavelength.path);
        disk.files[linked] = "recording";
        disk.otherNames = {{plan.recordings[1].wavelength.path, linked}};
        // Two runs for three recordings: b is to be passed over without taking one from the
        // script.
        ScriptedHands hands({Converted(), Converted()}, {});
        GivenAnswers questions({Answer::No});
        JobWays ways{hands, disk, questions, NoLeadBytes};
        RunSeveralRecordings(ways, plan);
        EXPECT_EQ(hands.ran, (std::vector<std::string>{a, c})) << linked;
        // Shows that the recording behind the link was neither emptied nor removed. If it were
        // gone, operator[] would insert an empty text, and the comparison would fail as well.
        EXPECT_EQ(disk.files[linked], "recording") << linked;
        EXPECT_EQ(questions.boxes.back(), Box::SummaryNotAll) << linked;
        // The summary has to give the reason: b's source file, a colon, and further on the text
        // file that stood in the way.
        EXPECT_NE(questions.texts.back().find(b + ": "), std::string::npos) << linked;
        EXPECT_NE(questions.texts.back().find(plan.recordings[1].wavelength.path), std::string::npos) << linked;
    }
}

TEST(RunSeveralRecordings, YesToTheSummaryOpensTheFirstRecordingsOutputFolder) {
    const JobPlan plan{{Recording("a"), Recording("b")}, {}, true};
    MemoryDisk disk;
    ScriptedHands hands({Converted(), Converted()}, {});
    GivenAnswers questions({Answer::Yes});
    JobWays ways{hands, disk, questions, NoLeadBytes};
    RunSeveralRecordings(ways, plan);
    // Expects exactly one folder, that of the text files and not of the data files, without a
    // closing backslash.
    EXPECT_EQ(hands.opened, std::vector<std::string>{"D:\\out"});
}

// A recording named by its whole name is named in the summary with its text
// files, converted or not; the others are not.
TEST(RunSeveralRecordings, TheSummaryNamesTheRecordingsNamedByTheirWholeNames) {
    // Both "run.1" and "run.2" would shrink to "run" if cut at the first full stop; here their
    // text files keep the whole names. The plan is not const because wholeName is set afterwards.
    JobPlan plan{{Recording("other"), Recording("run.1"), Recording("run.2")}, {}, true};
    plan.recordings[1].wholeName = plan.recordings[2].wholeName = true;
    MemoryDisk disk;
    // The last run fails, yet its recording must still be listed.
    ScriptedHands hands({Converted(), Converted(), FailedRun()}, {});
    GivenAnswers questions({Answer::No});
    JobWays ways{hands, disk, questions, NoLeadBytes};
    RunSeveralRecordings(ways, plan);
    // Guards the call to back() below, which needs at least one text.
    ASSERT_FALSE(questions.texts.empty());
    const std::string& summary = questions.texts.back();
    // Expects one line per recording, the source with its full path and the text files by name
    // alone, with an empty line after the block.
    EXPECT_NE(summary.find("\nD:\\in\\run.1.dat: run.1pv.txt, run.1wl.txt\nD:\\in\\run.2.dat: run.2pv.txt, "
                           "run.2wl.txt\n\n"),
              std::string::npos)
        << summary;
    EXPECT_EQ(summary.find("other.dat"), std::string::npos) << summary;
}

TEST(RunOneRecording, AStopAskedBeforeTheStartTakesBackWhatTheGateCreatedOnlyAfterYes) {
    const RecordingPlan recording = Recording("a");
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        MemoryDisk disk;
        disk.files = GateFiles({recording});
        ScriptedHands hands({Converted()}, {true});
        // The first answer goes to the stop question and the others to the two converter
        // questions, which come up only after a No. The command notice uses up no answer.
        GivenAnswers questions({answer, Answer::No, Answer::No});
        JobWays ways{hands, disk, questions, NoLeadBytes};
        RunOneRecording(ways, recording);
        const bool stopped = answer == Answer::Yes;
        EXPECT_EQ(hands.ran.size(), stopped ? 0u : 1u);
        // After a Yes the disk is empty again; after a No both files are still there for the
        // converters to fill.
        EXPECT_EQ(disk.files, stopped ? Files{} : GateFiles({recording}));
        // The command notice, the stop question, then a question per converter.
        const std::vector<Box> boxes = stopped
                                           ? std::vector<Box>{Box::Notice, Box::StopQuestion}
                                           : std::vector<Box>{Box::Notice, Box::StopQuestion, Box::YesNo, Box::YesNo};
        EXPECT_EQ(questions.boxes, boxes);
    }
}

TEST(RunOneRecording, TheNoticeTellsTheSensorTable) {
    RecordingPlan recording = Recording("a");
    recording.sensorTable = SensorTableUse{SensorTableKind::Table, "D:\\in\\sensors.csv", {}};
    MemoryDisk disk;
    ScriptedHands hands({Converted()}, {});
    GivenAnswers questions({Answer::No, Answer::No});
    JobWays ways{hands, disk, questions, NoLeadBytes};
    RunOneRecording(ways, recording);
    // The notice is the first box, so its text is at the front; the note on the sensor table must
    // close it, after the command line.
    EXPECT_TRUE(questions.texts.front().ends_with(SensorTableNote(*recording.sensorTable))) << questions.texts.front();
}

}  // namespace
}  // namespace tessaro
