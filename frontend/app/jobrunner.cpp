#include "jobrunner.hpp"

// windows.h first: shellapi.h needs its types.
#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ansicodepage.hpp"
#include "files.hpp"
#include "jobwatch.hpp"
#include "modulepath.hpp"
#include "msgbox.hpp"
#include "usertexts.hpp"

namespace tessaro {

namespace {

std::string SystemFolder() {
    char system[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryA(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::string(system, length);
}

// A started program, or none when it could not be started.
class StartedProgram {
public:
    StartedProgram() = default;
    explicit StartedProgram(HANDLE process) : m_process(process) {}
    ~StartedProgram() {
        if (m_process) ::CloseHandle(m_process);
    }
    StartedProgram(StartedProgram&& other) noexcept
        : m_process(std::exchange(other.m_process, nullptr)), m_stopRequested(other.m_stopRequested) {}
    StartedProgram& operator=(StartedProgram&& other) noexcept {
        std::swap(m_process, other.m_process);
        std::swap(m_stopRequested, other.m_stopRequested);
        return *this;
    }

    HANDLE Process() const { return m_process; }
    bool Running() const { return m_process && ::WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT; }

    // Ends the program at the user's request; it ends soon after.
    void Stop() {
        if (Running() && ::TerminateProcess(m_process, kStoppedStatus)) m_stopRequested = true;
    }

    ConverterOutcome Outcome() const {
        ConverterOutcome outcome;
        DWORD status = 0;
        if (m_process && ::GetExitCodeProcess(m_process, &status) && status != STILL_ACTIVE) {
            outcome.started = true;
            outcome.exitStatus = status;
            // Unless it ended on its own just before it was stopped.
            outcome.stopped = m_stopRequested && status == kStoppedStatus;
        }
        return outcome;
    }

private:
    static constexpr UINT kStoppedStatus = ERROR_PROCESS_ABORTED;  // no converter ends with it

    HANDLE m_process = nullptr;
    bool m_stopRequested = false;
};

StartedProgram StartHidden(HWND owner, const std::string& program, const std::string& arguments) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // Our own failure notice reports a start that failed; no shell error box.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.hwnd = owner;
    info.lpVerb = kShellVerb.data();  // a literal, so NUL-ended
    info.lpFile = program.c_str();
    info.lpParameters = arguments.c_str();
    info.lpDirectory = nullptr;
    info.nShow = SW_HIDE;
    if (!::ShellExecuteExA(&info)) return {};
    return StartedProgram(info.hProcess);
}

bool IsNonClientMouseMessage(UINT message) {
    return (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_NCMOUSEHOVER ||
           message == WM_NCMOUSELEAVE;
}

bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSEHOVER ||
           message == WM_MOUSELEAVE || IsNonClientMouseMessage(message);
}

// Input to the dialog that still gets through while the converters run: what
// can ask to stop them. The dialog's frame (the close box, the window menu,
// moving and minimising), the Cancel button, and Alt+F4; Escape is taken by
// the wait itself. Everything else is dropped, so that no second job starts.
bool PassesWhileRunning(const MSG& message, HWND dialog) {
    if (IsNonClientMouseMessage(message.message)) return message.hwnd == dialog;
    if (IsMouseMessage(message.message)) return message.hwnd == ::GetDlgItem(dialog, IDCANCEL);
    if (message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP) return message.wParam == VK_F4;
    return message.message < WM_KEYFIRST || message.message > WM_KEYLAST;
}

// Tells the job's progress in the dialog's caption and on its taskbar
// button, behind a wait cursor, and puts the caption and the cursor back
// when the wait ends.
class ProgressDisplay {
public:
    ProgressDisplay(platform::CWnd& dialog, platform::TaskbarButton& taskbar, JobWatch watch)
        : m_dialog(dialog),
          m_taskbar(taskbar),
          m_ownCaption(dialog.GetWindowText()),
          m_watch(std::move(watch)),
          m_waitCursor(::LoadCursor(nullptr, IDC_WAIT)) {
        ShowWaitCursor();
    }
    ~ProgressDisplay() {
        m_dialog.SetWindowText(m_ownCaption);
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    }
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;

    // Looks at the job when it is time; how long until the next look.
    DWORD Update(const std::vector<bool>& running) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= m_nextLook) {
            const JobProgress progress = m_watch.Look(running);
            const std::string caption = RunningCaption(m_ownCaption, progress);
            if (caption != m_shownCaption) m_dialog.SetWindowText(caption);
            m_shownCaption = caption;
            if (progress.percent != m_shownPercent || m_nextLook == 0) {
                if (progress.percent)
                    m_taskbar.ShowPercent(*progress.percent);
                else
                    m_taskbar.ShowBusy();
                m_shownPercent = progress.percent;
            }
            m_nextLook = now + kLookPeriodMs;
        }
        return static_cast<DWORD>(m_nextLook - now);
    }

    // Over the dialog the wait cursor, also where a field would set its own.
    void ShowWaitCursor() const { ::SetCursor(m_waitCursor); }

private:
    platform::CWnd& m_dialog;
    platform::TaskbarButton& m_taskbar;
    std::string m_ownCaption;
    std::string m_shownCaption;
    std::optional<int> m_shownPercent;
    JobWatch m_watch;
    HCURSOR m_waitCursor;
    ULONGLONG m_nextLook = 0;
};

// A converter of the job, and the text file it writes.
struct StartedConverter {
    OutputKind output;
    StartedProgram program;
    bool textFileRemoved = false;  // after it was stopped
};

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
    std::vector<StartedProgram*> started;
    std::vector<OutputKind> outputs;
    for (StartedConverter& converter : converters) {
        if (!converter.program.Process()) continue;
        started.push_back(&converter.program);
        outputs.push_back(converter.output);
    }
    if (started.empty()) return;
    const auto allEnded = [&] {
        for (const StartedProgram* program : started)
            if (program->Running()) return false;
        return true;
    };

    const HWND dialog = window.m_hWnd;
    ProgressDisplay display(window, control.Taskbar(), JobWatch(job, outputs));
    control.BeginWait();
    bool quit = false;
    int quitCode = 0;
    for (;;) {
        std::vector<bool> running;
        std::vector<HANDLE> waitFor;
        for (const StartedProgram* program : started) {
            running.push_back(program->Running());
            if (running.back()) waitFor.push_back(program->Process());
        }
        if (waitFor.empty()) break;
        const DWORD untilLook = display.Update(running);
        const auto count = static_cast<DWORD>(waitFor.size());
        const DWORD woken =
            ::MsgWaitForMultipleObjectsEx(count, waitFor.data(), untilLook, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_FAILED) break;               // nothing more to wait for
        if (woken != WAIT_OBJECT_0 + count) continue;  // a converter ended, or time to look

        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = true;
                quitCode = static_cast<int>(message.wParam);
                continue;
            }
            if (message.hwnd == dialog || ::IsChild(dialog, message.hwnd)) {
                if (IsMouseMessage(message.message)) display.ShowWaitCursor();
                if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) control.RequestStop();
                if (!PassesWhileRunning(message, dialog)) continue;
            }
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        if (!control.TakeStopRequest()) continue;
        const bool stop = platform::AfxMessageBoxUntil(std::string(texts::kStopQuestion.cp936).c_str(),
                                                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, allEnded) == IDYES;
        control.TakeStopRequest();  // asked again while the question was open
        // Both at once; one that ended on its own meanwhile is told as it ended.
        if (stop)
            for (StartedProgram* program : started) program->Stop();
    }
    control.EndWait();
    // Every converter has exited: a stopped one's file is no longer written.
    for (StartedConverter& converter : converters)
        if (converter.program.Outcome().stopped)
            converter.textFileRemoved = RemoveTextFile(TextFileOf(job, converter.output), job.sourceFile);
    if (quit) ::PostQuitMessage(quitCode);  // for the loop that owns it
}

// The step's viewer from the system folder, never one that a search might
// find first.
void OpenInViewer(const std::string& systemFolder, const JobStep& question) {
    if (systemFolder.empty()) return;
    const std::string commandLine = "\"" + systemFolder + "\\" + question.program + "\" " + question.arguments;
    ::WinExec(commandLine.c_str(), SW_SHOW);
}

// How the converter that writes the question's text file ended; the
// question is kept as it is when no such converter was started.
JobStep Report(const ConversionJob& job, const JobStep& question, const std::vector<StartedConverter>& converters) {
    for (const StartedConverter& converter : converters) {
        if (converter.output != question.output) continue;
        const std::string textFile(TextFileOf(job, question.output));
        ConverterOutcome outcome = converter.program.Outcome();
        outcome.textFileRemoved = converter.textFileRemoved;
        if (outcome.started && !outcome.stopped && outcome.exitStatus == 0) {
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
        const ConverterOutcome outcome = converter.program.Outcome();
        if (!outcome.started || (!outcome.stopped && outcome.exitStatus != 0)) return true;
    }
    return false;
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

void RunJob(platform::CWnd& dialog, const ConversionJob& job, JobControl& control) {
    const std::string folder = platform::ModuleFolder(nullptr);
    const std::string systemFolder = SystemFolder();
    std::vector<StartedConverter> converters;
    bool waited = false;
    const TaskbarClearer clearer(control.Taskbar());

    for (const JobStep& step : PlanConversion(job, platform::IsAnsiLeadByte)) {
        switch (step.kind) {
        case JobStepKind::Notice:
            platform::AfxMessageBox(step.message.c_str(), MB_OK);
            break;
        case JobStepKind::StartHidden:
            RemoveTextFile(TextFileOf(job, step.output), job.sourceFile);
            converters.push_back(
                {step.output, StartHidden(dialog.m_hWnd, folder + "\\" + step.program, step.arguments)});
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
                OpenInViewer(systemFolder, shown);
            }
            break;
        }
        }
    }
}

}  // namespace tessaro
