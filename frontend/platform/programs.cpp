#include "programs.hpp"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <utility>

namespace platform {

namespace {

constexpr UINT kStoppedStatus = ERROR_PROCESS_ABORTED;  // no converter ends with it

std::string SystemFolder() {
    char system[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryA(system, MAX_PATH);
    // A result of MAX_PATH or more is the size needed, not a length written, so it counts as
    // failure.
    if (length == 0 || length >= MAX_PATH) return {};
    return std::string(system, length);
}

bool IsNonClientMouseMessage(UINT message) {
    return (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_NCMOUSEHOVER ||
           message == WM_NCMOUSELEAVE;
}

bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSEHOVER ||
           message == WM_MOUSELEAVE || IsNonClientMouseMessage(message);
}

// Escape, also where no window has the keyboard focus: the system then
// hands the key to the active window as a system key, without Alt.
bool IsEscape(const MSG& message) {
    constexpr LPARAM kAltDown = LPARAM{1} << 29;
    if (message.wParam != VK_ESCAPE) return false;
    return message.message == WM_KEYDOWN || (message.message == WM_SYSKEYDOWN && !(message.lParam & kAltDown));
}

// Input to the dialog that still gets through while the programs run;
// Escape is taken by the wait itself.
bool PassesWhileRunning(const MSG& message, HWND dialog) {
    if (IsNonClientMouseMessage(message.message)) return message.hwnd == dialog;
    // The test above must come first, as IsMouseMessage also holds for frame messages.
    if (IsMouseMessage(message.message)) return message.hwnd == ::GetDlgItem(dialog, IDCANCEL);
    if (message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP) return message.wParam == VK_F4;
    return message.message < WM_KEYFIRST || message.message > WM_KEYLAST;
}

}  // namespace

StartedProgram::~StartedProgram() {
    if (m_process) ::CloseHandle(m_process);
}

StartedProgram::StartedProgram(StartedProgram&& other) noexcept
    : m_process(std::exchange(other.m_process, nullptr)), m_stopRequested(other.m_stopRequested) {}

// The handle this object held goes to other and is closed when other is destroyed.
StartedProgram& StartedProgram::operator=(StartedProgram&& other) noexcept {
    std::swap(m_process, other.m_process);
    std::swap(m_stopRequested, other.m_stopRequested);
    return *this;
}

bool StartedProgram::Running() const { return m_process && ::WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT; }

void StartedProgram::Stop() {
    // The flag is set only when the call succeeds; Stopped also compares the status, because the
    // program may have ended by itself in between.
    if (Running() && ::TerminateProcess(m_process, kStoppedStatus)) m_stopRequested = true;
}

std::optional<unsigned long> StartedProgram::ExitStatus() const {
    DWORD status = 0;
    if (!m_process || !::GetExitCodeProcess(m_process, &status) || status == STILL_ACTIVE) return std::nullopt;
    return status;
}

bool StartedProgram::Stopped() const { return m_stopRequested && ExitStatus() == kStoppedStatus; }

StartedProgram StartHidden(const std::string& program, const std::string& arguments) {
    // Started directly, not through the shell: a console program started
    // through the shell gets a console of its own, whose making takes longer
    // than converting a small recording (under Wine 0.19 s against 0.08 s a
    // start). Without one the converters' reports on standard output go
    // nowhere, as they did in a console nobody saw.
    std::string commandLine = "\"" + program + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                          nullptr, &startup, &info))
        return {};
    ::CloseHandle(info.hThread);
    return StartedProgram(info.hProcess);
}

bool OpenWithSystemProgram(const std::string& program, const std::string& arguments) {
    const std::string folder = SystemFolder();
    if (folder.empty()) return false;
    const std::string commandLine = "\"" + folder + "\\" + program + "\" " + arguments;
    // WinExec tells a failure by a value below 32.
    return ::WinExec(commandLine.c_str(), SW_SHOW) > 31;
}

void OpenFolder(const std::string& folder) {
    ::ShellExecuteA(nullptr, "open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

ProgramWait::ProgramWait(HWND dialog, std::function<void()> onEscape)
    : m_dialog(dialog), m_onEscape(std::move(onEscape)), m_waitCursor(::LoadCursor(nullptr, IDC_WAIT)) {
    ::SetCursor(m_waitCursor);
}

ProgramWait::~ProgramWait() {
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    // WaitOnce took WM_QUIT out of the queue, so without this the outer loop would not see it.
    if (m_quitCode) ::PostQuitMessage(*m_quitCode);
}

bool ProgramWait::WaitOnce(const std::vector<const StartedProgram*>& programs, DWORD timeoutMs) {
    std::vector<HANDLE> running;
    for (const StartedProgram* program : programs)
        if (program->Running()) running.push_back(program->Process());
    if (running.empty()) return false;
    const auto count = static_cast<DWORD>(running.size());
    const DWORD woken =
        ::MsgWaitForMultipleObjectsEx(count, running.data(), timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken == WAIT_FAILED) return false;
    if (woken != WAIT_OBJECT_0 + count) return true;  // a program ended, or the time is up
    HandleInput();
    return true;
}

void ProgramWait::HandleInput() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            m_quitCode = static_cast<int>(message.wParam);
            continue;
        }
        if (message.hwnd == m_dialog || ::IsChild(m_dialog, message.hwnd)) {
            // Over the dialog the wait cursor, also where a field would set its own.
            if (IsMouseMessage(message.message)) ::SetCursor(m_waitCursor);
            if (IsEscape(message)) m_onEscape();
            if (!PassesWhileRunning(message, m_dialog)) continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

}  // namespace platform
