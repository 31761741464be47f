#include "shellmanager.hpp"

#include <objbase.h>
#include <shlobj.h>

namespace platform {

CShellManager* CShellManager::s_current = nullptr;

namespace {

int CALLBACK FolderPickerEvent(HWND picker, UINT event, LPARAM, LPARAM start) {
    if (event == BFFM_INITIALIZED && start) {
        const auto* path = reinterpret_cast<const std::wstring*>(start);
        if (path->empty()) return 0;
        ::SendMessageW(picker, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(path->c_str()));
        // Once more when the picker has finished filling its tree: the first
        // request can come too early for it (seen under Wine).
        ::PostMessageW(picker, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(path->c_str()));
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

bool CShellManager::BrowseForFolder(HWND owner, const std::wstring& start, std::wstring& picked) {
    // The picker finds a folder named with its closing backslash more
    // reliably (Wine misses some folders named without).
    std::wstring folder = start;
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
    wchar_t display[MAX_PATH] = {};
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.pszDisplayName = display;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = FolderPickerEvent;
    info.lParam = reinterpret_cast<LPARAM>(&folder);
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&info);
    if (!chosen) return false;
    wchar_t path[MAX_PATH] = {};
    const bool ok = ::SHGetPathFromIDListW(chosen, path) != FALSE;
    ::CoTaskMemFree(chosen);
    if (ok) picked = path;
    return ok;
}

}  // namespace platform
