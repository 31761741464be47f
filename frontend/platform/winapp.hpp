// The application object: one global instance, constructed before start-up;
// start-up hands it the module and calls InitInstance.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "cmdtarget.hpp"
#include "wnd.hpp"

namespace platform {

// Restart-manager support flags.
inline constexpr DWORD kRestartManagerSupportRestart = 0x01;

class CWinApp : public CCmdTarget {
public:
    // The title is the executable's file name without extension.
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The base start-up: registers with the restart manager as the flags ask.
    // Returning FALSE ends the program without a message loop.
    virtual BOOL InitInstance();
    // The message loop, run only when InitInstance returned TRUE.
    virtual int Run();
    virtual int ExitInstance();

    const std::string& AppTitle() const { return m_appTitle; }
    // The command line after the program's name, split as the system splits
    // a program's arguments, wide: the ANSI command line would hold a name
    // outside the code page in a near spelling.
    std::vector<std::wstring> Arguments() const;
    HINSTANCE InstanceHandle() const { return m_hInstance; }

    CWnd* m_pMainWnd = nullptr;
    DWORD m_dwRestartManagerSupportFlags = 0;

    static CWinApp* Current() { return s_current; }

    // Start-up, called by WinMain.
    int Start(HINSTANCE instance);

private:
    static CWinApp* s_current;
    std::string m_appTitle;
    HINSTANCE m_hInstance = nullptr;
};

inline CWinApp* AfxGetApp() { return CWinApp::Current(); }

}  // namespace platform
