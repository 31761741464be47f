#include "showstatekeeper.hpp"

namespace platform {

namespace {

// Posted to the dialog to repeat the show state.
constexpr UINT kReapplyShowMessage = WM_APP + 0x3F00;
// How long after WM_INITDIALOG a first activation may still undo the show state.
constexpr ULONGLONG kReapplyPeriodMs = 2000;

bool IsMinimiseCommand(int command) {
    return command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE ||
           command == SW_FORCEMINIMIZE;
}

}  // namespace

void ShowStateKeeper::Asked(HWND window, int showCommand) {
    if (m_pendingShowCommand < 0) ::PostMessageA(window, kReapplyShowMessage, 0, 0);
    m_pendingShowCommand = showCommand;
    m_reapplyOnActivation = true;
    m_reapplyDeadline = ::GetTickCount64() + kReapplyPeriodMs;
}

bool ShowStateKeeper::HandleMessage(HWND window, UINT message, WPARAM wParam) {
    if (message == kReapplyShowMessage) {
        Reapply(window);
        return true;
    }
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) OnFirstActivation(window);
    // A restore or maximise the user asks for is never undone.
    if (message == WM_SYSCOMMAND && ((wParam & 0xFFF0) == SC_RESTORE || (wParam & 0xFFF0) == SC_MAXIMIZE)) {
        m_reapplyOnActivation = false;
        m_pendingShowCommand = -1;
    }
    return false;
}

void ShowStateKeeper::Reapply(HWND window) {
    const int command = m_pendingShowCommand;
    if (command < 0) return;
    if (!m_reapplyOnActivation) m_pendingShowCommand = -1;
    if (IsMinimiseCommand(command) && !::IsIconic(window))
        ::ShowWindow(window, command);
    else if (command == SW_HIDE && ::IsWindowVisible(window))
        ::ShowWindow(window, SW_HIDE);
    else if (command == SW_MAXIMIZE && !::IsZoomed(window))
        ::ShowWindow(window, command);
}

void ShowStateKeeper::OnFirstActivation(HWND window) {
    // Once active, the window keeps a new show state: one more repeat at most.
    if (!m_reapplyOnActivation) return;
    m_reapplyOnActivation = false;
    if (m_pendingShowCommand >= 0 && ::GetTickCount64() <= m_reapplyDeadline)
        ::PostMessageA(window, kReapplyShowMessage, 0, 0);
    else
        m_pendingShowCommand = -1;
}

}  // namespace platform
