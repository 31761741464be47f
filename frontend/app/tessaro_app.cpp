#include "tessaro_app.hpp"

#include <commctrl.h>

#include <string>

#include "ansicodepage.hpp"
#include "files.hpp"
#include "handednames.hpp"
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

    // "Open with", "Send to" and a drop on the program's icon hand over
    // files, a relative name made full against the current folder first.
    const auto isExistingFile = [](const std::string& path) {
        return platform::WhatIsAt(platform::FilePath(path)) == platform::PathFinds::File;
    };
    auto* dialog = new CTessaroDlg(
        tessaro::ReadCommandLine(tessaro::HandedNamesOf(Arguments()), isExistingFile, platform::IsAnsiLeadByte));
    m_pMainWnd = dialog;
    dialog->DoModal();

    delete shellManager;
    m_pMainWnd = nullptr;
    delete dialog;

    // The dialog has ended: end the program instead of running a message loop.
    return FALSE;
}
