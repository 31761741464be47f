#include "jobsequence.hpp"

#include <algorithm>
#include <map>

#include "jobsummary.hpp"
#include "outputfate.hpp"
#include "usertexts.hpp"

namespace tessaro {

namespace {

// The stop question, asked where no converter runs (a stop requested while
// a box of the job was open): Yes starts no more.
bool AskedToStop(JobQuestions& questions) {
    return questions.Agreed(std::string(texts::kStopQuestion.cp936), Box::StopQuestion);
}

// The questions after each converter of a recording, in the order of
// kOutputKinds, as its plan has them.
std::vector<JobStep> QuestionsOf(const std::vector<JobStep>& steps) {
    std::vector<JobStep> questions;
    for (const JobStep& step : steps)
        if (step.kind == JobStepKind::AskThenRun) questions.push_back(step);
    return questions;
}

// One recording's planned steps, worked out once.
struct PlannedRecording {
    PlannedRecording(const RecordingPlan& plan, LeadBytePredicate leadBytes)
        : recording(plan),
          isLead(leadBytes),
          steps(PlanConversion(plan.job, leadBytes)),
          questions(QuestionsOf(steps)) {}
    const RecordingPlan& recording;
    LeadBytePredicate isLead;
    std::vector<JobStep> steps;
    std::vector<JobStep> questions;  // after each converter
};

// For each converter that ran, in the order of kOutputKinds, its question after
// a whole result, otherwise its notice.
std::vector<JobStep> Reports(const PlannedRecording& planned, const RecordingRun& run) {
    std::vector<JobStep> reports;
    for (const JobStep& question : planned.questions)
        reports.push_back(ReportOutcome(planned.recording.job, question, run.outcomes[reports.size()], planned.isLead));
    return reports;
}

// Why a recording was not converted, in the words of its notices.
std::string ReasonOf(const PlannedRecording& planned, const RecordingRun& run) {
    if (!run.started) return ReasonOfNotice(run.refusal);
    std::string reason;
    for (const JobStep& shown : Reports(planned, run)) {
        if (shown.kind != JobStepKind::Notice) continue;
        if (!reason.empty()) reason += "; ";
        reason += ReasonOfNotice(shown.message);
    }
    return reason;
}

// The names of a recording's text files, for the summary's line of a
// recording named by its whole name; empty for any other.
std::string WholeNamedFiles(const RecordingPlan& recording, LeadBytePredicate isLead) {
    if (!recording.wholeName) return {};
    const auto name = [isLead](std::string_view path) {
        return std::string(path.substr(FindLastChar(path, '\\', isLead) + 1));
    };
    return name(recording.quantity.path) + ", " + name(recording.wavelength.path);
}

// The job's data files by the numbers their files show, taken once: a link
// or a move keeps a file's number.
using DataFileNumbers = std::multimap<std::uint64_t, const std::string*>;
DataFileNumbers NumbersOfDataFiles(JobDisk& disk, const JobPlan& plan) {
    DataFileNumbers numbers;
    for (const RecordingPlan& recording : plan.recordings)
        if (const std::optional<std::uint64_t> number = disk.FileNumberOf(recording.job.sourceFile))
            numbers.emplace(*number, &recording.job.sourceFile);
    return numbers;
}

// A text file of the recording that is now one of the job's data files (a
// link or a recording put at its name since the checks): why it must not
// start, in the summary's words; none when it may. Asked right before its
// converters start.
std::optional<std::string> OutputNowADataFile(JobDisk& disk, const DataFileNumbers& dataFiles,
                                              const RecordingPlan& recording) {
    for (OutputKind output : kOutputKinds) {
        const std::string& path = recording.Output(output).path;
        const std::optional<std::uint64_t> number = disk.FileNumberOf(path);
        if (!number) continue;
        const auto [first, last] = dataFiles.equal_range(*number);
        for (auto dataFile = first; dataFile != last; ++dataFile)
            if (disk.SameFile(path, *dataFile->second))
                return texts::Filled(texts::kOutputBecameSource, {{"output", path}});
    }
    return std::nullopt;
}

}  // namespace

void RunOneRecording(JobWays& ways, const RecordingPlan& recording) {
    const PlannedRecording planned(recording, ways.isLead);
    const std::string tableNote = recording.sensorTable ? SensorTableNote(*recording.sensorTable) : std::string();
    for (const JobStep& step : planned.steps)
        if (step.kind == JobStepKind::Notice) ways.questions.Tell(step.message + tableNote);
    if (ways.hands.TakeStopRequest() && AskedToStop(ways.questions)) {
        RemoveCreatedFiles(ways.disk, recording);
        return;
    }
    const RecordingRun run = ways.hands.Run(recording, std::nullopt);
    if (!run.started) {
        ways.questions.Tell(run.refusal);
        return;
    }
    if (std::any_of(run.outcomes.begin(), run.outcomes.end(), Failed)) ways.hands.ShowError();
    for (const JobStep& shown : Reports(planned, run)) {
        if (shown.kind == JobStepKind::Notice) {
            ways.questions.Tell(shown.message);
        } else if (ways.questions.Agreed(shown.message, Box::YesNo) && !ways.hands.OpenTextFile(shown)) {
            ways.questions.Tell(
                texts::Filled(texts::kViewerNotStarted, {{"file", TextFileOf(recording.job, shown.output)}}));
        }
        ways.hands.TakeStopRequest();  // nothing is left to stop
    }
}

void RunSeveralRecordings(JobWays& ways, const JobPlan& plan) {
    std::vector<std::uint64_t> recordsOf;
    for (const RecordingPlan& recording : plan.recordings) recordsOf.push_back(recording.recordsToConvert);
    std::vector<RecordingEnd> ends;
    bool stopped = false, anyFailed = false;
    const DataFileNumbers dataFiles = NumbersOfDataFiles(ways.disk, plan);
    for (std::size_t i = 0; i < plan.recordings.size(); ++i) {
        const RecordingPlan& recording = plan.recordings[i];
        if (!stopped && ways.hands.TakeStopRequest()) stopped = AskedToStop(ways.questions);
        if (stopped) {
            RemoveCreatedFiles(ways.disk, recording);
            ends.push_back({recording.job.sourceFile, RecordingResult::NotConverted,
                            std::string(texts::kStoppedBeforeStart.cp936), std::nullopt,
                            WholeNamedFiles(recording, ways.isLead)});
            continue;
        }
        if (const std::optional<std::string> refusal = OutputNowADataFile(ways.disk, dataFiles, recording)) {
            RemoveCreatedFiles(ways.disk, recording);  // never one that holds bytes now
            ends.push_back({recording.job.sourceFile, RecordingResult::NotConverted, *refusal, std::nullopt,
                            WholeNamedFiles(recording, ways.isLead)});
            continue;
        }
        const RecordingRun run = ways.hands.Run(recording, JobPlace{i, recordsOf, anyFailed});
        stopped = run.stopped;
        anyFailed |= run.failed;
        if (anyFailed) ways.hands.ShowError();
        const RecordingResult result = run.stopped || !run.started ? RecordingResult::NotConverted
                                       : run.failed                ? RecordingResult::Failed
                                                                   : RecordingResult::Converted;
        ends.push_back({recording.job.sourceFile, result,
                        result == RecordingResult::Converted ? std::string()
                                                             : ReasonOf(PlannedRecording(recording, ways.isLead), run),
                        run.started ? recording.sensorTable : std::nullopt, WholeNamedFiles(recording, ways.isLead)});
    }
    for (const RecordingLeftOut& left : plan.leftOut)
        ends.push_back({left.sourceFile, RecordingResult::NotConverted, left.reason});
    const Box box = AllConverted(ends) ? Box::SummaryAllConverted : Box::SummaryNotAll;
    if (ways.questions.Agreed(SummaryText(ends), box) && !plan.recordings.empty())
        ways.hands.OpenFolder(ways.disk.ParentOf(plan.recordings.front().quantity.path));
    ways.hands.TakeStopRequest();  // nothing is left to stop
}

}  // namespace tessaro
