/*
 * Runs the application's life from module handle to exit code. Start stores the handle and title,
 * then InitInstance decides between the message loop and leaving at once; ExitInstance is called
 * on either path. The constructor makes the object the current one, which is how the program entry
 * finds it.
 */
#include "winapp.hpp"

// After windows.h, which it needs.
#include <shellapi.h>

#include "ansicodepage.hpp"
#include "ansitext.hpp"
#include "modulepath.hpp"

namespace platform {

CWinApp* CWinApp::s_current = nullptr;

CWinApp::CWinApp() { s_current = this; }

CWinApp::~CWinApp() {
    // A later object may have become the current one; it then stays so.
    if (s_current == this) s_current = nullptr;
}

BOOL CWinApp::InitInstance() {
    if (m_dwRestartManagerSupportFlags & kRestartManagerSupportRestart) {
        // Restart after a crash, a hang or an update, with no command line.
        ::RegisterApplicationRestart(nullptr, 0);
    }
    return TRUE;
}

int CWinApp::Run() {
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    // Its result is dropped here: after WM_QUIT the exit code is the one given to PostQuitMessage.
    ExitInstance();
    return static_cast<int>(message.wParam);
}

int CWinApp::ExitInstance() { return 0; }

std::vector<std::wstring> CWinApp::Arguments() const {
    std::vector<std::wstring> arguments;
    int count = 0;
    LPWSTR* split = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!split) return arguments;
    // Entry 0 is the program's name.
    for (int i = 1; i < count; ++i) arguments.emplace_back(split[i]);
    ::LocalFree(split);
    return arguments;
}

int CWinApp::Start(HINSTANCE instance) {
    m_hInstance = instance;
    m_appTitle = TitleFromModulePath(ModulePath(instance), IsAnsiLeadByte);
    if (InitInstance()) return Run();
    return ExitInstance();
}

}  // namespace platform
