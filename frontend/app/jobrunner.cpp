#include "jobrunner.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ansicodepage.hpp"
#include "files.hpp"
#include "jobwatch.hpp"
#include "modulepath.hpp"
#include "msgbox.hpp"
#include "programs.hpp"
#include "progressdisplay.hpp"
#include "usertexts.hpp"

namespace tessaro {

namespace {

using platform::StartedProgram;

// A converter of the job, and the text file it writes.
struct StartedConverter {
    OutputKind output;
    StartedProgram program;
    bool textFileRemoved = false;  // after it was stopped
};

ConverterOutcome OutcomeOf(const StartedProgram& program) {
    ConverterOutcome outcome;
    if (const std::optional<unsigned long> status = program.ExitStatus()) {
        outcome.started = true;
        outcome.exitStatus = *status;
        outcome.stopped = program.Stopped();
    }
    return outcome;
}

// Removes a text file of an earlier job or of a stopped converter; true when
// it is gone. Never the data file under another name: a converter stopped
// before it opened its text file has not yet refused such a name.
bool RemoveTextFile(std::string_view path, const std::string& dataFile) {
    const platform::FilePath file{std::string(path)};
    if (platform::WhatIsAt(file) == platform::PathFinds::Nothing) return true;
    if (platform::SameExistingFile(file, platform::FilePath(dataFile))) return false;
    return platform::RemoveFile(file);
}

// Waits for every started converter while the dialog keeps painting and its
// caption tells how far the job has come. While they run, Escape, Cancel and
// the close box (through the dialog's Cancel handling, which asks control)
// ask whether to stop them, with No as the default; Yes stops those still
// running, and once they have ended each one stopped loses its incomplete
// text file. The question closes by itself when the converters end first.
void WaitForConverters(platform::CWnd& window, const ConversionJob& job, std::vector<StartedConverter>& converters,
                       JobControl& control) {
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

    ProgressDisplay display(window, control.Taskbar(), JobWatch(job, outputs));
    platform::ProgramWait wait(window.m_hWnd, [&control] { control.RequestStop(); });
    control.BeginWait();
    for (;;) {
        std::vector<bool> running;
        for (const StartedProgram* program : started) running.push_back(program->Running());
        if (std::find(running.begin(), running.end(), true) == running.end()) break;
        if (!wait.WaitOnce(started, display.Update(running))) break;
        if (!control.TakeStopRequest()) continue;
        const bool stop = platform::AfxMessageBoxUntil(std::string(texts::kStopQuestion.cp936).c_str(),
                                                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, allEnded) == IDYES;
        control.TakeStopRequest();  // asked again while the question was open
        // Both at once; one that ended on its own meanwhile is told as it ended.
        if (stop)
            for (StartedConverter& converter : converters) converter.program.Stop();
    }
    control.EndWait();
    // Every converter has exited: a stopped one's file is no longer written.
    for (StartedConverter& converter : converters)
        if (converter.program.Stopped())
            converter.textFileRemoved = RemoveTextFile(TextFileOf(job, converter.output), job.sourceFile);
}

// How the converter that writes the question's text file ended; the
// question is kept as it is when no such converter was started.
JobStep Report(const ConversionJob& job, const JobStep& question, const std::vector<StartedConverter>& converters) {
    for (const StartedConverter& converter : converters) {
        if (converter.output != question.output) continue;
        const std::string textFile(TextFileOf(job, question.output));
        ConverterOutcome outcome = OutcomeOf(converter.program);
        outcome.textFileRemoved = converter.textFileRemoved;
        if (outcome.started && !outcome.stopped && outcome.exitStatus == exit_status::kConverted) {
            outcome.textFileEmpty = platform::FileSizeByName(textFile) == std::uint64_t{0};
            if (!outcome.textFileEmpty) outcome.recordsInDataFile = RecordsIfNothingConverted(job.sourceFile, textFile);
        }
        return ReportOutcome(job, question, outcome);
    }
    return question;
}

// A converter that could not start or ended with a failure status.
bool AnyFailed(const std::vector<StartedConverter>& converters) {
    for (const StartedConverter& converter : converters) {
        const ConverterOutcome outcome = OutcomeOf(converter.program);
        if (!outcome.started || (!outcome.stopped && outcome.exitStatus != exit_status::kConverted)) return true;
    }
    return false;
}

const OutputPlan& OutputOf(const RecordingPlan& recording, OutputKind output) {
    return output == OutputKind::Wavelength ? recording.wavelength : recording.quantity;
}

void RunRecording(platform::CWnd& dialog, const RecordingPlan& recording, JobControl& control) {
    const ConversionJob& job = recording.job;
    const std::string folder = platform::ModuleFolder(nullptr);
    std::vector<StartedConverter> converters;
    bool waited = false;
    for (const JobStep& step : PlanConversion(job, platform::IsAnsiLeadByte)) {
        switch (step.kind) {
        case JobStepKind::Notice:
            platform::AfxMessageBox(step.message.c_str(), MB_OK);
            break;
        case JobStepKind::StartHidden:
            if (OutputOf(recording, step.output).replaces) RemoveTextFile(TextFileOf(job, step.output), job.sourceFile);
            converters.push_back(
                {step.output, platform::StartHidden(dialog.m_hWnd, folder + "\\" + step.program, step.arguments)});
            break;
        case JobStepKind::AskThenRun: {
            if (!waited) {
                WaitForConverters(dialog, job, converters, control);
                waited = true;
                if (AnyFailed(converters)) control.Taskbar().ShowError();
            }
            const JobStep shown = Report(job, step, converters);
            if (shown.kind == JobStepKind::Notice) {
                platform::AfxMessageBox(shown.message.c_str(), MB_OK);
            } else if (platform::AfxMessageBox(shown.message.c_str(), MB_YESNO) == IDYES) {
                platform::OpenWithSystemProgram(shown.program, shown.arguments);
            }
            break;
        }
        }
    }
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
    for (const RecordingPlan& recording : plan.recordings) RunRecording(dialog, recording, control);
}

}  // namespace tessaro
