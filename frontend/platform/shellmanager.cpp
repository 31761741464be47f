#include "shellmanager.hpp"

#include <objbase.h>
#include <shlobj.h>

namespace platform {

CShellManager* CShellManager::s_current = nullptr;

namespace {

int CALLBACK FolderPickerEvent(HWND picker, UINT event, LPARAM, LPARAM start) {
    if (event == BFFM_INITIALIZED && start) {
        const auto* path = reinterpret_cast<const std::string*>(start);
        if (!path->empty()) ::SendMessageA(picker, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path->c_str()));
    }
    return 0;
}

}  // namespace

CShellManager::CShellManager()
    : m_previous(s_current), m_comInitialised(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    s_current = this;
}

CShellManager::~CShellManager() {
    s_current = m_previous;
    if (m_comInitialised) ::CoUninitialize();
}

bool CShellManager::BrowseForFolder(HWND owner, const std::string& start, std::string& picked) {
    char display[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = display;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = FolderPickerEvent;
    info.lParam = reinterpret_cast<LPARAM>(&start);
    PIDLIST_ABSOLUTE folder = ::SHBrowseForFolderA(&info);
    if (!folder) return false;
    char path[MAX_PATH] = {};
    const bool ok = ::SHGetPathFromIDListA(folder, path) != FALSE;
    ::CoTaskMemFree(folder);
    if (ok) picked = path;
    return ok;
}

}  // namespace platform
