#include "jobrunner.hpp"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "ansicodepage.hpp"
#include "ansitext.hpp"
#include "msgbox.hpp"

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
    StartedProgram(StartedProgram&& other) noexcept : m_process(other.m_process) { other.m_process = nullptr; }
    StartedProgram& operator=(StartedProgram&& other) noexcept {
        std::swap(m_process, other.m_process);
        return *this;
    }

    HANDLE Process() const { return m_process; }

    ConverterOutcome Outcome() const {
        ConverterOutcome outcome;
        DWORD status = 0;
        if (m_process && ::GetExitCodeProcess(m_process, &status) && status != STILL_ACTIVE) {
            outcome.started = true;
            outcome.exitStatus = status;
        }
        return outcome;
    }

private:
    HANDLE m_process = nullptr;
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

bool IsInputMessage(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_NCMOUSEHOVER ||
           message == WM_NCMOUSELEAVE || message == WM_MOUSEHOVER || message == WM_MOUSELEAVE;
}

// Waits for every process while the dialog keeps painting. The dialog is
// disabled, as under a message box, and input that is already queued for it
// is dropped, so no second job can start meanwhile.
void WaitForPrograms(HWND dialog, const std::vector<HANDLE>& processes) {
    std::vector<HANDLE> running;
    for (HANDLE process : processes)
        if (process) running.push_back(process);
    if (running.empty()) return;

    const HWND focus = ::GetFocus();
    const bool wasEnabled = ::EnableWindow(dialog, FALSE) == FALSE;
    bool quit = false;
    int quitCode = 0;
    while (!running.empty()) {
        const auto count = static_cast<DWORD>(running.size());
        const DWORD woken = ::MsgWaitForMultipleObjects(count, running.data(), FALSE, INFINITE, QS_ALLINPUT);
        if (woken < WAIT_OBJECT_0 + count) {
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(woken - WAIT_OBJECT_0));
            continue;
        }
        if (woken != WAIT_OBJECT_0 + count) break;  // wait failed: nothing more to wait for
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = true;
                quitCode = static_cast<int>(message.wParam);
                continue;
            }
            if (IsInputMessage(message.message) &&
                (message.hwnd == dialog || ::IsChild(dialog, message.hwnd)))
                continue;
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    if (wasEnabled) ::EnableWindow(dialog, TRUE);
    if (focus && ::IsWindow(focus)) ::SetFocus(focus);
    if (quit) ::PostQuitMessage(quitCode);  // for the loop that owns it
}

// Whether the file is there and holds no byte.
bool IsEmptyFile(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    return ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
           !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && data.nFileSizeHigh == 0 && data.nFileSizeLow == 0;
}

// The step's viewer from the system folder, never one that a search might
// find first.
void OpenInViewer(const std::string& systemFolder, const JobStep& question) {
    if (systemFolder.empty()) return;
    const std::string commandLine = "\"" + systemFolder + "\\" + question.program + "\" " + question.arguments;
    ::WinExec(commandLine.c_str(), SW_SHOW);
}

}  // namespace

void RunJob(platform::CWnd& dialog, const std::vector<JobStep>& plan) {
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
                std::vector<HANDLE> processes;
                for (const StartedProgram& program : started) processes.push_back(program.Process());
                WaitForPrograms(dialog.m_hWnd, processes);
                waited = true;
            }
            JobStep shown = step;
            if (step.reportsOn >= 0 && static_cast<std::size_t>(step.reportsOn) < plan.size()) {
                const auto on = static_cast<std::size_t>(step.reportsOn);
                ConverterOutcome outcome = started[on].Outcome();
                outcome.textFileEmpty = IsEmptyFile(plan[on].file);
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
