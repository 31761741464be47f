#include "jobrunner.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansicodepage.hpp"
#include "files.hpp"
#include "jobsummary.hpp"
#include "jobwatch.hpp"
#include "lineends.hpp"
#include "modulepath.hpp"
#include "msgbox.hpp"
#include "outputfate.hpp"
#include "programs.hpp"
#include "progressdisplay.hpp"
#include "startgate.hpp"
#include "usertexts.hpp"

namespace tessaro {

namespace {

using platform::StartedProgram;

const OutputPlan& OutputOf(const RecordingPlan& recording, OutputKind output) {
    return output == OutputKind::Wavelength ? recording.wavelength : recording.quantity;
}

// A converter of the job, the text file it writes, and the earlier file
// that waits aside while it does.
struct StartedConverter {
    OutputKind output;
    StartedProgram program;
    std::optional<EarlierFile> earlier;
    LineEndCounter lineEnds;
    bool textFileRemoved = false;  // after it was stopped
};

// Bytes of a text file counted between two looks at the input while the
// converters run: a few milliseconds' work.
constexpr std::uint64_t kCountedAtOnce = 8 * 1024 * 1024;

ConverterOutcome OutcomeOf(const StartedProgram& program) {
    ConverterOutcome outcome;
    if (const std::optional<unsigned long> status = program.ExitStatus()) {
        outcome.started = true;
        outcome.exitStatus = *status;
        outcome.stopped = program.Stopped();
    }
    return outcome;
}

// It could not start, failed, or was ended from outside before it finished.
bool Failed(const ConverterOutcome& outcome) {
    return !outcome.started ||
           (!outcome.stopped && (outcome.exitStatus != exit_status::kConverted || outcome.unfinished));
}

bool ConvertedNothing(const ConverterOutcome& outcome) {
    return outcome.textFileEmpty || outcome.recordsInDataFile.has_value();
}

// Removes a text file of a stopped converter or an empty one; true when it
// is gone. Never the data file under another name: a converter stopped
// before it opened its text file has not yet refused such a name.
bool RemoveTextFile(std::string_view path, const std::string& dataFile) {
    const platform::FilePath file{std::string(path)};
    if (platform::WhatIsAt(file) == platform::PathFinds::Nothing) return true;
    if (platform::SameExistingFile(file, platform::FilePath(dataFile))) return false;
    return platform::RemoveFile(file);
}

// The stop question, asked where no converter runs (a stop requested while
// a box of the job was open): Yes starts no more.
bool AskedToStop() {
    return platform::AfxMessageBox(std::string(texts::kStopQuestion.cp936).c_str(),
                                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Waits for every started converter while the dialog keeps painting and its
// caption tells how far the job has come. While they run, Escape, Cancel and
// the close box (through the dialog's Cancel handling, which asks control)
// ask whether to stop them, with No as the default; Yes stops those still
// running, and once they have ended each one stopped loses its incomplete
// text file. The question closes by itself when the converters end first.
void WaitForConverters(platform::CWnd& window, const ConversionJob& job, std::vector<StartedConverter>& converters,
                       JobControl& control, const std::optional<JobPlace>& place) {
    std::vector<const StartedProgram*> started;
    std::vector<OutputKind> outputs;
    for (StartedConverter& converter : converters) {
        if (!converter.program.Started()) continue;
        started.push_back(&converter.program);
        outputs.push_back(converter.output);
    }
    if (started.empty()) return;
    const auto allEnded = [&] {
        for (const StartedProgram* program : started)
            if (program->Running()) return false;
        return true;
    };

    ProgressDisplay display(window, control.Taskbar(), JobWatch(job, outputs), place);
    platform::ProgramWait wait(window.m_hWnd, [&control] { control.RequestStop(); });
    for (;;) {
        std::vector<bool> running;
        for (const StartedProgram* program : started) running.push_back(program->Running());
        if (std::find(running.begin(), running.end(), true) == running.end()) break;
        // What the converters wrote meanwhile is counted as they go, so that
        // their end leaves little to count; until it has caught up, the wait
        // only takes the input that came.
        bool counted = true;
        for (StartedConverter& converter : converters)
            if (converter.program.Started()) counted &= converter.lineEnds.CountOn(kCountedAtOnce);
        const DWORD untilLook = display.Update(running);
        if (!wait.WaitOnce(started, counted ? untilLook : 0)) break;
        if (!control.TakeStopRequest()) continue;
        const bool stop = platform::AfxMessageBoxUntil(std::string(texts::kStopQuestion.cp936).c_str(),
                                                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, allEnded) == IDYES;
        control.TakeStopRequest();  // asked again while the question was open
        // Both at once; one that ended on its own meanwhile is told as it ended.
        if (stop)
            for (StartedConverter& converter : converters) converter.program.Stop();
    }
    // Every converter has exited: a stopped one's file is no longer written.
    for (StartedConverter& converter : converters)
        if (converter.program.Stopped())
            converter.textFileRemoved = RemoveTextFile(TextFileOf(job, converter.output), job.sourceFile);
}

// Once its converter has ended: whether the text file is a whole result,
// counted from the file itself; then the earlier file goes (whole) or comes
// back in its place (not whole), and an empty file with no earlier one is
// removed.
ConverterOutcome Settle(const RecordingPlan& recording, StartedConverter& converter) {
    const std::string& source = recording.job.sourceFile;
    const std::string& textFile = OutputOf(recording, converter.output).path;
    ConverterOutcome outcome = OutcomeOf(converter.program);
    outcome.textFileRemoved = converter.textFileRemoved;
    if (outcome.started && !outcome.stopped && outcome.exitStatus == exit_status::kConverted) {
        outcome.textFileEmpty = platform::FileSizeByName(textFile) == std::uint64_t{0};
        if (!outcome.textFileEmpty) outcome.recordsInDataFile = RecordsIfNothingConverted(source, textFile);
        if (!outcome.textFileEmpty && !outcome.recordsInDataFile) {
            const std::optional<std::uint64_t> lineEnds = converter.lineEnds.Total();
            outcome.unfinished =
                !lineEnds || !HoldsEveryRecordLine(*lineEnds, recording.channels, recording.recordsToConvert);
        }
    }
    const bool whole = !Failed(outcome) && !outcome.stopped && !ConvertedNothing(outcome);
    if (converter.earlier) {
        if (whole)
            converter.earlier->Discard();
        else
            outcome.earlierKept = converter.earlier->PutBack();
    } else if (!whole && platform::FileSizeByName(textFile) == std::uint64_t{0} && RemoveTextFile(textFile, source)) {
        // Not told for a converter that never started or was stopped: their
        // notices say that no file was written or kept.
        outcome.noTextFileLeft = outcome.started && !outcome.stopped;
    }
    return outcome;
}

// Removes what the gate created for a recording that does not start.
void RemoveCreatedFiles(const RecordingPlan& recording) {
    for (OutputKind output : kOutputKinds) {
        const OutputPlan& plan = OutputOf(recording, output);
        if (plan.createdByGate && platform::FileSizeByName(plan.path) == std::uint64_t{0})
            RemoveTextFile(plan.path, recording.job.sourceFile);
    }
}

// How one recording ended, for the job's summary and its taskbar button.
struct RecordingRun {
    bool started = false;                    // its converters were started
    bool stopped = false;                    // by the user
    bool failed = false;                     // a converter failed or converted nothing
    std::vector<ConverterOutcome> outcomes;  // in the order of kOutputKinds
    std::string refusal;                     // why it did not start
};

// Moves the earlier files aside and starts both converters; the converters
// that could not start are among them, without a process.
std::optional<std::vector<StartedConverter>> StartConverters(const RecordingPlan& recording, std::string& refusal) {
    std::vector<StartedConverter> converters;
    for (OutputKind output : kOutputKinds) {
        const OutputPlan& plan = OutputOf(recording, output);
        StartedConverter converter{output, {}, {}, LineEndCounter(plan.path)};
        if (plan.replaces) {
            converter.earlier = EarlierFile::MoveAside(plan.path);
            if (!converter.earlier) {
                // Another program took the file since the gate looked.
                for (const StartedConverter& moved : converters)
                    if (moved.earlier) moved.earlier->PutBack();
                RemoveCreatedFiles(recording);
                refusal = OutputRefusal(output, OutputProblem::InUse, plan.path);
                return std::nullopt;
            }
        }
        converters.push_back(std::move(converter));
    }
    const std::string folder = platform::ModuleFolder(nullptr);
    for (StartedConverter& converter : converters)
        converter.program = platform::StartHidden(
            folder + "\\" + std::string(ConverterOf(converter.output)),
            ConverterArguments(recording.job.sourceFile, OutputOf(recording, converter.output).path,
                               recording.job.startLine, recording.job.lineCount, platform::IsAnsiLeadByte));
    return converters;
}

RecordingRun RunRecording(platform::CWnd& dialog, const RecordingPlan& recording, JobControl& control,
                          const std::optional<JobPlace>& place) {
    RecordingRun run;
    std::optional<std::vector<StartedConverter>> converters = StartConverters(recording, run.refusal);
    if (!converters) return run;
    run.started = true;
    WaitForConverters(dialog, recording.job, *converters, control, place);
    for (StartedConverter& converter : *converters) {
        run.outcomes.push_back(Settle(recording, converter));
        run.stopped |= run.outcomes.back().stopped;
        const ConverterOutcome& outcome = run.outcomes.back();
        run.failed |= Failed(outcome) || ConvertedNothing(outcome);
    }
    return run;
}

// For each converter that ran, in the order of kOutputKinds, its question after
// a whole result, otherwise its notice.
std::vector<JobStep> Reports(const RecordingPlan& recording, const RecordingRun& run) {
    std::vector<JobStep> reports;
    for (const JobStep& step : PlanConversion(recording.job, platform::IsAnsiLeadByte))
        if (step.kind == JobStepKind::AskThenRun)
            reports.push_back(ReportOutcome(recording.job, step, run.outcomes[reports.size()]));
    return reports;
}

// A job of one recording: the command notice, the run, then for each
// converter its question, or its notice when it did not finish.
void RunOneRecording(platform::CWnd& dialog, const RecordingPlan& recording, JobControl& control) {
    for (const JobStep& step : PlanConversion(recording.job, platform::IsAnsiLeadByte))
        if (step.kind == JobStepKind::Notice) platform::AfxMessageBox(step.message.c_str(), MB_OK);
    if (control.TakeStopRequest() && AskedToStop()) {
        RemoveCreatedFiles(recording);
        return;
    }
    const RecordingRun run = RunRecording(dialog, recording, control, std::nullopt);
    if (!run.started) {
        platform::AfxMessageBox(run.refusal.c_str(), MB_OK);
        return;
    }
    if (std::any_of(run.outcomes.begin(), run.outcomes.end(), Failed)) control.Taskbar().ShowError();
    for (const JobStep& shown : Reports(recording, run)) {
        if (shown.kind == JobStepKind::Notice) {
            platform::AfxMessageBox(shown.message.c_str(), MB_OK);
        } else if (platform::AfxMessageBox(shown.message.c_str(), MB_YESNO) == IDYES &&
                   !platform::OpenWithSystemProgram(shown.program, shown.arguments)) {
            platform::AfxMessageBox(
                texts::Filled(texts::kViewerNotStarted, {{"file", TextFileOf(recording.job, shown.output)}}).c_str(),
                MB_OK);
        }
        control.TakeStopRequest();  // nothing is left to stop
    }
}

// Why a recording was not converted, in the words of its notices.
std::string ReasonOf(const RecordingPlan& recording, const RecordingRun& run) {
    if (!run.started) return ReasonOfNotice(run.refusal);
    std::string reason;
    for (const JobStep& shown : Reports(recording, run)) {
        if (shown.kind != JobStepKind::Notice) continue;
        if (!reason.empty()) reason += "; ";
        reason += ReasonOfNotice(shown.message);
    }
    return reason;
}

// A job of several recordings: one after another, the next as soon as both
// converters of the one before have ended; a failure goes into the summary
// and the next starts; a stop ends the one under way and starts no more.
void RunSeveralRecordings(platform::CWnd& dialog, const JobPlan& plan, JobControl& control) {
    std::vector<std::uint64_t> recordsOf;
    for (const RecordingPlan& recording : plan.recordings) recordsOf.push_back(recording.recordsToConvert);
    std::vector<RecordingEnd> ends;
    bool stopped = false, anyFailed = false;
    for (std::size_t i = 0; i < plan.recordings.size(); ++i) {
        const RecordingPlan& recording = plan.recordings[i];
        if (!stopped && control.TakeStopRequest()) stopped = AskedToStop();
        if (stopped) {
            RemoveCreatedFiles(recording);
            ends.push_back({recording.job.sourceFile, RecordingResult::NotConverted,
                            std::string(texts::kStoppedBeforeStart.cp936)});
            continue;
        }
        const RecordingRun run = RunRecording(dialog, recording, control, JobPlace{i, recordsOf, anyFailed});
        stopped = run.stopped;
        anyFailed |= run.failed;
        if (anyFailed) control.Taskbar().ShowError();
        const RecordingResult result = run.stopped || !run.started ? RecordingResult::NotConverted
                                       : run.failed                ? RecordingResult::Failed
                                                                   : RecordingResult::Converted;
        ends.push_back({recording.job.sourceFile, result,
                        result == RecordingResult::Converted ? std::string() : ReasonOf(recording, run)});
    }
    for (const RecordingLeftOut& left : plan.leftOut)
        ends.push_back({left.sourceFile, RecordingResult::NotConverted, left.reason});
    const UINT icon = AllConverted(ends) ? MB_ICONINFORMATION : MB_ICONWARNING;
    if (platform::AfxMessageBox(SummaryText(ends).c_str(), MB_YESNO | icon) == IDYES && !plan.recordings.empty())
        platform::OpenFolder(platform::FilePath(plan.recordings.front().quantity.path).Parent().Shown());
    control.TakeStopRequest();  // nothing is left to stop
}

// The taskbar button's progress bar goes when the job's last box closes.
class TaskbarClearer {
public:
    explicit TaskbarClearer(platform::TaskbarButton& taskbar) : m_taskbar(taskbar) {}
    ~TaskbarClearer() { m_taskbar.Clear(); }
    TaskbarClearer(const TaskbarClearer&) = delete;
    TaskbarClearer& operator=(const TaskbarClearer&) = delete;

private:
    platform::TaskbarButton& m_taskbar;
};

}  // namespace

void RunJob(platform::CWnd& dialog, const JobPlan& plan, JobControl& control) {
    const TaskbarClearer clearer(control.Taskbar());
    if (plan.several)
        RunSeveralRecordings(dialog, plan, control);
    else if (!plan.recordings.empty())
        RunOneRecording(dialog, plan.recordings.front(), control);
}

}  // namespace tessaro
