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
#include "systemdisk.hpp"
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

// The stop question, asked where no converter runs (a stop requested while
// a box of the job was open): Yes starts no more.
bool AskedToStop(JobQuestions& questions) {
    return questions.Agreed(std::string(texts::kStopQuestion.cp936), Box::StopQuestion);
}

// Waits for every started converter while the dialog keeps painting and its
// caption tells how far the job has come. While they run, Escape, Cancel and
// the close box (through the dialog's Cancel handling, which asks control)
// ask whether to stop them, with No as the default; Yes stops those still
// running, and once they have ended each one stopped loses its incomplete
// text file. The question closes by itself when the converters end first.
void WaitForConverters(JobDisk& disk, platform::CWnd& window, const ConversionJob& job,
                       std::vector<StartedConverter>& converters, JobControl& control,
                       const std::optional<JobPlace>& place) {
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
            converter.textFileRemoved =
                RemoveTextFile(disk, std::string(TextFileOf(job, converter.output)), job.sourceFile);
}

// Once its converter has ended: whether the text file is a whole result,
// counted from the file itself; then what becomes of it and of the earlier
// file.
ConverterOutcome Settle(JobDisk& disk, const RecordingPlan& recording, StartedConverter& converter) {
    const std::string& source = recording.job.sourceFile;
    const std::string& textFile = OutputOf(recording, converter.output).path;
    ConverterOutcome outcome = OutcomeOf(converter.program);
    outcome.textFileRemoved = converter.textFileRemoved;
    if (outcome.started && !outcome.stopped && outcome.exitStatus == exit_status::kConverted) {
        outcome.textFileEmpty = disk.SizeOf(textFile) == std::uint64_t{0};
        if (!outcome.textFileEmpty) outcome.recordsInDataFile = RecordsIfNothingConverted(source, textFile);
        if (!outcome.textFileEmpty && !outcome.recordsInDataFile) {
            const std::optional<std::uint64_t> lineEnds = converter.lineEnds.Total();
            outcome.unfinished =
                !lineEnds || !HoldsEveryRecordLine(*lineEnds, recording.channels, recording.recordsToConvert);
        }
    }
    SettleTextFile(disk, outcome, converter.earlier, textFile, source);
    return outcome;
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
std::optional<std::vector<StartedConverter>> StartConverters(JobDisk& disk, const RecordingPlan& recording,
                                                             std::string& refusal) {
    std::optional<EarlierFiles> earlier = MoveEarlierFilesAside(disk, recording, platform::IsAnsiLeadByte, refusal);
    if (!earlier) return std::nullopt;
    const std::string folder = platform::ModuleFolder(nullptr);
    std::vector<StartedConverter> converters;
    for (std::size_t i = 0; i < kOutputKinds.size(); ++i) {
        const OutputKind output = kOutputKinds[i];
        const std::string& path = OutputOf(recording, output).path;
        converters.push_back({output, {}, std::move((*earlier)[i]), LineEndCounter(path)});
        converters.back().program =
            platform::StartHidden(folder + "\\" + std::string(ConverterOf(output)),
                                  ConverterArguments(recording.job.sourceFile, path, recording.job.startLine,
                                                     recording.job.lineCount, platform::IsAnsiLeadByte));
    }
    return converters;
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
    explicit PlannedRecording(const RecordingPlan& plan)
        : recording(plan), steps(PlanConversion(plan.job, platform::IsAnsiLeadByte)), questions(QuestionsOf(steps)) {}
    const RecordingPlan& recording;
    std::vector<JobStep> steps;
    std::vector<JobStep> questions;  // after each converter
};

// For each converter that ran, in the order of kOutputKinds, its question after
// a whole result, otherwise its notice.
std::vector<JobStep> Reports(const PlannedRecording& planned, const RecordingRun& run) {
    std::vector<JobStep> reports;
    for (const JobStep& question : planned.questions)
        reports.push_back(ReportOutcome(planned.recording.job, question, run.outcomes[reports.size()]));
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

// A job under way: the dialog that shows it, what it shares with the
// dialog, the files it works on and the questions it asks.
class JobRun {
public:
    JobRun(platform::CWnd& dialog, JobControl& control, JobDisk& disk, JobQuestions& questions)
        : m_dialog(dialog), m_control(control), m_disk(disk), m_questions(questions) {}

    // A job of one recording: the command notice, the run, then for each
    // converter its question, or its notice when it did not finish.
    void One(const RecordingPlan& recording) {
        const PlannedRecording planned(recording);
        for (const JobStep& step : planned.steps)
            if (step.kind == JobStepKind::Notice) m_questions.Tell(step.message);
        if (m_control.TakeStopRequest() && AskedToStop(m_questions)) {
            RemoveCreatedFiles(m_disk, recording);
            return;
        }
        const RecordingRun run = Run(recording, std::nullopt);
        if (!run.started) {
            m_questions.Tell(run.refusal);
            return;
        }
        if (std::any_of(run.outcomes.begin(), run.outcomes.end(), Failed)) m_control.Taskbar().ShowError();
        for (const JobStep& shown : Reports(planned, run)) {
            if (shown.kind == JobStepKind::Notice) {
                m_questions.Tell(shown.message);
            } else if (m_questions.Agreed(shown.message, Box::YesNo) &&
                       !platform::OpenWithSystemProgram(shown.program, shown.arguments)) {
                m_questions.Tell(
                    texts::Joined({texts::kViewerNotStarted.cp936, TextFileOf(recording.job, shown.output)}));
            }
            m_control.TakeStopRequest();  // nothing is left to stop
        }
    }

    // A job of several recordings: one after another, the next as soon as
    // both converters of the one before have ended; a failure goes into the
    // summary and the next starts; a stop ends the one under way and starts
    // no more.
    void Several(const JobPlan& plan) {
        std::vector<std::uint64_t> recordsOf;
        for (const RecordingPlan& recording : plan.recordings) recordsOf.push_back(recording.recordsToConvert);
        std::vector<RecordingEnd> ends;
        bool stopped = false, anyFailed = false;
        for (std::size_t i = 0; i < plan.recordings.size(); ++i) {
            const RecordingPlan& recording = plan.recordings[i];
            if (!stopped && m_control.TakeStopRequest()) stopped = AskedToStop(m_questions);
            if (stopped) {
                RemoveCreatedFiles(m_disk, recording);
                ends.push_back({recording.job.sourceFile, RecordingResult::NotConverted,
                                std::string(texts::kStoppedBeforeStart.cp936)});
                continue;
            }
            const RecordingRun run = Run(recording, JobPlace{i, recordsOf, anyFailed});
            stopped = run.stopped;
            anyFailed |= run.failed;
            if (anyFailed) m_control.Taskbar().ShowError();
            const RecordingResult result = run.stopped || !run.started ? RecordingResult::NotConverted
                                           : run.failed                ? RecordingResult::Failed
                                                                       : RecordingResult::Converted;
            ends.push_back(
                {recording.job.sourceFile, result,
                 result == RecordingResult::Converted ? std::string() : ReasonOf(PlannedRecording(recording), run)});
        }
        for (const RecordingLeftOut& left : plan.leftOut)
            ends.push_back({left.sourceFile, RecordingResult::NotConverted, left.reason});
        const UINT icon = AllConverted(ends) ? MB_ICONINFORMATION : MB_ICONWARNING;
        if (platform::AfxMessageBox(SummaryText(ends).c_str(), MB_YESNO | icon) == IDYES && !plan.recordings.empty())
            platform::OpenFolder(m_disk.ParentOf(plan.recordings.front().quantity.path));
        m_control.TakeStopRequest();  // nothing is left to stop
    }

private:
    RecordingRun Run(const RecordingPlan& recording, const std::optional<JobPlace>& place) {
        RecordingRun run;
        std::optional<std::vector<StartedConverter>> converters = StartConverters(m_disk, recording, run.refusal);
        if (!converters) return run;
        run.started = true;
        WaitForConverters(m_disk, m_dialog, recording.job, *converters, m_control, place);
        for (StartedConverter& converter : *converters) {
            run.outcomes.push_back(Settle(m_disk, recording, converter));
            const ConverterOutcome& outcome = run.outcomes.back();
            run.stopped |= outcome.stopped;
            run.failed |= Failed(outcome) || ConvertedNothing(outcome);
        }
        return run;
    }

    platform::CWnd& m_dialog;
    JobControl& m_control;
    JobDisk& m_disk;
    JobQuestions& m_questions;
};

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
    SystemDisk disk;
    MessageBoxes questions;
    JobRun run(dialog, control, disk, questions);
    if (plan.several)
        run.Several(plan);
    else if (!plan.recordings.empty())
        run.One(plan.recordings.front());
}

}  // namespace tessaro
