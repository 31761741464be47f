#include "jobrunner.hpp"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <utility>

#include "ansicodepage.hpp"
#include "ansitext.hpp"
#include "jobwatch.hpp"
#include "msgbox.hpp"
#include "progress.hpp"

namespace tessaro {

namespace {

std::string ProgramFolder() {
    char path[MAX_PATH * 2] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    return platform::FolderOf(std::string_view(path, length), platform::IsAnsiLeadByte);
}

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

// Tells the job's progress in the dialog's caption, behind a wait cursor,
// and puts both back when the job ends.
class ProgressDisplay {
public:
    ProgressDisplay(platform::CWnd& dialog, JobWatch watch)
        : m_dialog(dialog), m_ownCaption(dialog.GetWindowText()), m_watch(std::move(watch)),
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
            const std::string caption = m_watch.Caption(m_ownCaption, running);
            if (caption != m_shown) m_dialog.SetWindowText(caption);
            m_shown = caption;
            m_nextLook = now + kLookPeriodMs;
        }
        return static_cast<DWORD>(m_nextLook - now);
    }

    // Over the dialog the wait cursor, also where a field would set its own.
    void ShowWaitCursor() const { ::SetCursor(m_waitCursor); }

private:
    platform::CWnd& m_dialog;
    std::string m_ownCaption;
    std::string m_shown;
    JobWatch m_watch;
    HCURSOR m_waitCursor;
    ULONGLONG m_nextLook = 0;
};

// The look at the job's files: the data file, range and text files of the
// plan's converters that started.
JobWatch WatchOf(const std::vector<JobStep>& plan, const std::vector<std::size_t>& steps) {
    std::vector<std::string> textFiles;
    for (std::size_t step : steps) textFiles.push_back(plan[step].file);
    const JobStep& first = plan[steps.front()];
    return JobWatch(first.dataFile, first.startLine, first.lineCount, std::move(textFiles));
}

// Waits for every started converter while the dialog keeps painting and its
// caption tells how far the job has come. While they run, Escape, Cancel and
// the close box (through the dialog's Cancel handling, which asks control)
// ask whether to stop them; Yes stops those still running.
void WaitForConverters(platform::CWnd& window, const std::vector<JobStep>& plan,
                       std::vector<StartedProgram>& started, JobControl& control) {
    std::vector<std::size_t> steps;
    for (std::size_t i = 0; i < started.size(); ++i)
        if (started[i].Process()) steps.push_back(i);
    if (steps.empty()) return;

    const HWND dialog = window.m_hWnd;
    ProgressDisplay display(window, WatchOf(plan, steps));
    control.BeginWait();
    bool quit = false;
    int quitCode = 0;
    for (;;) {
        std::vector<bool> running;
        std::vector<HANDLE> waitFor;
        for (std::size_t step : steps) {
            running.push_back(started[step].Running());
            if (running.back()) waitFor.push_back(started[step].Process());
        }
        if (waitFor.empty()) break;
        const DWORD untilLook = display.Update(running);
        const auto count = static_cast<DWORD>(waitFor.size());
        const DWORD woken =
            ::MsgWaitForMultipleObjectsEx(count, waitFor.data(), untilLook, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_FAILED) break;  // nothing more to wait for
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
        const bool stop =
            platform::AfxMessageBox(std::string(kStopQuestion).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
        control.TakeStopRequest();  // asked again while the question was open
        // Both at once; one that ended on its own meanwhile is told as it ended.
        if (stop)
            for (std::size_t step : steps) started[step].Stop();
    }
    control.EndWait();
    if (quit) ::PostQuitMessage(quitCode);  // for the loop that owns it
}

// The step's viewer from the system folder, never one that a search might
// find first.
void OpenInViewer(const std::string& systemFolder, const JobStep& question) {
    if (systemFolder.empty()) return;
    const std::string commandLine = "\"" + systemFolder + "\\" + question.program + "\" " + question.arguments;
    ::WinExec(commandLine.c_str(), SW_SHOW);
}

}  // namespace

void RunJob(platform::CWnd& dialog, const std::vector<JobStep>& plan, JobControl& control) {
    const std::string folder = ProgramFolder();
    const std::string systemFolder = SystemFolder();
    std::vector<StartedProgram> started(plan.size());
    bool waited = false;

    for (std::size_t i = 0; i < plan.size(); ++i) {
        const JobStep& step = plan[i];
        switch (step.kind) {
        case JobStepKind::Notice:
            platform::AfxMessageBox(step.message.c_str(), MB_OK);
            break;
        case JobStepKind::StartHidden:
            started[i] = StartHidden(dialog.m_hWnd, folder + "\\" + step.program, step.arguments);
            break;
        case JobStepKind::AskThenRun: {
            if (!waited) {
                WaitForConverters(dialog, plan, started, control);
                waited = true;
            }
            JobStep shown = step;
            if (step.reportsOn >= 0 && static_cast<std::size_t>(step.reportsOn) < plan.size()) {
                const auto on = static_cast<std::size_t>(step.reportsOn);
                ConverterOutcome outcome = started[on].Outcome();
                outcome.textFileEmpty = FileSizeByName(plan[on].file) == std::uint64_t{0};
                shown = ReportOutcome(step, plan[on], outcome);
            }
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
