#include "msgbox.hpp"

#include "winapp.hpp"

namespace platform {

namespace {

// The type with the icon the program left out; a type with an icon stays as it is.
UINT WithDefaultIcon(UINT type) {
    if (type & MB_ICONMASK) return type;
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return type | MB_ICONQUESTION;
    default:
        return type | MB_ICONEXCLAMATION;
    }
}

}  // namespace

int AfxMessageBox(const char* text, UINT type) {
    CWinApp* app = AfxGetApp();
    HWND owner = nullptr;
    if (app && app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->m_hWnd)) owner = app->m_pMainWnd->m_hWnd;
    const char* caption = app ? app->AppTitle().c_str() : nullptr;
    return ::MessageBoxA(owner, text, caption, WithDefaultIcon(type));
}

}  // namespace platform
