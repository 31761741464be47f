#include "tessaro_app.hpp"

#include <commctrl.h>

#include "shellmanager.hpp"
#include "tessaro_dlg.hpp"

namespace {

const platform::MessageMapEntry kAppEntries[] = {
    platform::MapCommand(0, platform::kIdHelp, &platform::CWinApp::OnHelp),
};

}  // namespace

const platform::MessageMap CTessaroApp::kMessageMap{&kBaseMap, kAppEntries};

// The one application object.
CTessaroApp theApp;

CTessaroApp::CTessaroApp() { m_dwRestartManagerSupportFlags = platform::kRestartManagerSupportRestart; }

CTessaroApp::~CTessaroApp() = default;

const platform::MessageMap* CTessaroApp::GetMessageMap() const { return &kMessageMap; }

BOOL CTessaroApp::InitInstance() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&controls);

    CWinApp::InitInstance();

    auto* shellManager = new platform::CShellManager;

    auto* dialog = new CTessaroDlg;
    m_pMainWnd = dialog;
    dialog->DoModal();

    delete shellManager;
    m_pMainWnd = nullptr;
    delete dialog;

    // The dialog has ended: end the program instead of running a message loop.
    return FALSE;
}
