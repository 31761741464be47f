#include "jobrunner.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansicodepage.hpp"
#include "jobsequence.hpp"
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

// A converter of the job, the text file it writes, and the earlier file
// that waits aside while it does.
struct StartedConverter {
    OutputKind output;
    StartedProgram program;
    std::optional<EarlierFile> earlier;
    LineEndCounter lineEnds;
    bool stopped = false;          // by the user, also one given up after it ended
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
    }
    return outcome;
}

// Waits for every started converter while the dialog keeps painting and its
// caption tells how far the job has come. While they run, Escape, Cancel and
// the close box (through the dialog's Cancel handling, which asks control)
// ask whether to stop them, with No as the default; Yes stops those still
// running, and once they have ended each one stopped loses its incomplete
// text file. With one recording the question closes by itself when the
// converters end first. In a job of several it holds the job: it stays open
// past their end, since it now decides whether the rest is converted, and
// its Yes gives up the whole recording under way.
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
    const bool holdsJob = place.has_value();
    const auto stopAsked = [&] {
        const std::string question(texts::kStopQuestion.cp936);
        constexpr UINT kType = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
        return (holdsJob ? platform::AfxMessageBox(question.c_str(), kType)
                         : platform::AfxMessageBoxUntil(question.c_str(), kType, allEnded)) == IDYES;
    };

    bool givenUp = false;
    {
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
            const bool stop = stopAsked();
            control.TakeStopRequest();  // asked again while the question was open
            if (!stop) continue;
            // Both at once; with one recording, one that ended on its own
            // meanwhile is told as it ended.
            for (StartedConverter& converter : converters) converter.program.Stop();
            givenUp = holdsJob;
        }
        // A request made just as they ended is asked before the next recording.
        wait.HandleInput();
    }
    // Every converter has exited: a stopped one's file is no longer written.
    for (StartedConverter& converter : converters) {
        converter.stopped = converter.program.Stopped() || (givenUp && converter.program.Started());
        if (converter.stopped)
            converter.textFileRemoved =
                RemoveTextFile(disk, std::string(TextFileOf(job, converter.output)), job.sourceFile);
    }
}

// Once its converter has ended: whether the text file is a whole result,
// counted from the file itself; then what becomes of it and of the earlier
// file.
ConverterOutcome Settle(JobDisk& disk, const RecordingPlan& recording, StartedConverter& converter) {
    const std::string& source = recording.job.sourceFile;
    const std::string& textFile = recording.Output(converter.output).path;
    ConverterOutcome outcome = OutcomeOf(converter.program);
    outcome.stopped = converter.stopped;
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

// Moves the earlier files aside and starts both converters; the converters
// that could not start are among them, without a process.
std::optional<std::vector<StartedConverter>> StartConverters(JobDisk& disk, const RecordingPlan& recording,
                                                             std::string& refusal) {
    ReleaseCreatedFiles(disk, recording);
    std::optional<EarlierFiles> earlier = MoveEarlierFilesAside(disk, recording, platform::IsAnsiLeadByte, refusal);
    if (!earlier) return std::nullopt;
    const std::string folder = platform::ModuleFolder(nullptr);
    std::vector<StartedConverter> converters;
    for (std::size_t i = 0; i < kOutputKinds.size(); ++i) {
        const OutputKind output = kOutputKinds[i];
        const std::string& path = recording.Output(output).path;
        converters.push_back({output, {}, std::move((*earlier)[i]), LineEndCounter(path)});
        converters.back().program =
            platform::StartHidden(folder + "\\" + std::string(ConverterOf(output)),
                                  ConverterArguments(recording.job.sourceFile, path, recording.job.startLine,
                                                     recording.job.lineCount, platform::IsAnsiLeadByte));
    }
    return converters;
}

// The job's hands in the dialog: the converters started from the folder that
// holds this program and waited for while the dialog keeps painting, the
// taskbar button, the system's viewers.
class DialogHands : public JobHands {
public:
    DialogHands(platform::CWnd& dialog, JobControl& control, JobDisk& disk)
        : m_dialog(dialog), m_control(control), m_disk(disk) {}

    RecordingRun Run(const RecordingPlan& recording, const std::optional<JobPlace>& place) override {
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
    bool TakeStopRequest() override { return m_control.TakeStopRequest(); }
    void ShowError() override { m_control.Taskbar().ShowError(); }
    bool OpenTextFile(const JobStep& question) override {
        return platform::OpenWithSystemProgram(question.program, question.arguments);
    }
    void OpenFolder(const std::string& folder) override { platform::OpenFolder(folder); }

private:
    platform::CWnd& m_dialog;
    JobControl& m_control;
    JobDisk& m_disk;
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
    DialogHands hands(dialog, control, disk);
    JobWays ways{hands, disk, questions, platform::IsAnsiLeadByte};
    if (plan.several)
        RunSeveralRecordings(ways, plan);
    else if (!plan.recordings.empty())
        RunOneRecording(ways, plan.recordings.front());
}

}  // namespace tessaro
