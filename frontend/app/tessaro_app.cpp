#include "tessaro_app.hpp"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "ansicodepage.hpp"
#include "editbrowse.hpp"
#include "files.hpp"
#include "handednames.hpp"
#include "pathlist.hpp"
#include "shellmanager.hpp"
#include "tessaro_dlg.hpp"

// The one application object.
CTessaroApp theApp;

CTessaroApp::CTessaroApp() { m_dwRestartManagerSupportFlags = platform::kRestartManagerSupportRestart; }

CTessaroApp::~CTessaroApp() = default;

BOOL CTessaroApp::InitInstance() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&controls);

    CWinApp::InitInstance();

    auto shellManager = std::make_unique<platform::CShellManager>();
    platform::CMFCEditBrowseCtrl::SetPickedText([](const std::vector<std::string>& files) {
        return tessaro::SourceFieldText(files, platform::IsAnsiLeadByte);
    });

    // "Open with", "Send to" and a drop on the program's icon hand over
    // files, a relative name made full against the current folder first.
    const auto isExistingFile = [](const std::string& path) {
        return platform::WhatIsAt(platform::FilePath(path)) == platform::PathFinds::File;
    };
    CTessaroDlg dialog(
        tessaro::ReadCommandLine(tessaro::HandedNamesOf(Arguments()), isExistingFile, platform::IsAnsiLeadByte));
    m_pMainWnd = &dialog;
    dialog.DoModal();

    shellManager.reset();
    m_pMainWnd = nullptr;

    // The dialog has ended: end the program instead of running a message loop.
    return FALSE;
}
