#include "shellmanager.hpp"

#include <objbase.h>
#include <shlobj.h>

#include "ansichars.hpp"
#include "ansicodepage.hpp"

namespace platform {

CShellManager* CShellManager::s_current = nullptr;

namespace {

int CALLBACK FolderPickerEvent(HWND picker, UINT event, LPARAM, LPARAM start) {
    if (event == BFFM_INITIALIZED && start) {
        const auto* path = reinterpret_cast<const std::string*>(start);
        if (path->empty()) return 0;
        ::SendMessageA(picker, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path->c_str()));
        // Once more when the picker has finished filling its tree: the first
        // request can come too early for it (seen under Wine).
        ::PostMessageA(picker, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path->c_str()));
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
    // The picker finds a folder named with its closing backslash more
    // reliably (Wine misses some folders named without).
    std::string folder = start;
    if (!folder.empty() && !tessaro::EndsWithChar(folder, '\\', IsAnsiLeadByte)) folder += '\\';
    char display[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = display;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = FolderPickerEvent;
    info.lParam = reinterpret_cast<LPARAM>(&folder);
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderA(&info);
    if (!chosen) return false;
    char path[MAX_PATH] = {};
    const bool ok = ::SHGetPathFromIDListA(chosen, path) != FALSE;
    ::CoTaskMemFree(chosen);
    if (ok) picked = path;
    return ok;
}

}  // namespace platform
