#include "msgbox.hpp"

#include <utility>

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

// The one box that AfxMessageBoxUntil has open; the hook and the timer,
// which take no data of their own, find it here.
struct ClosingBox {
    const std::function<bool()>* over = nullptr;
    HHOOK hook = nullptr;
    HWND box = nullptr;
    bool closed = false;
};
ClosingBox* g_closing = nullptr;

// The first window activated after the call is the box.
LRESULT CALLBACK CatchBox(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = g_closing ? g_closing->hook : nullptr;
    if (code == HCBT_ACTIVATE && g_closing && !g_closing->box) g_closing->box = reinterpret_cast<HWND>(wParam);
    return ::CallNextHookEx(hook, code, wParam, lParam);
}

void CALLBACK AskWhetherOver(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_closing || !g_closing->box || g_closing->closed || !(*g_closing->over)()) return;
    g_closing->closed = true;
    ::EndDialog(g_closing->box, 0);
}

}  // namespace

int AfxMessageBoxUntil(const char* text, UINT type, const std::function<bool()>& over) {
    if (over()) return 0;
    ClosingBox closing;
    closing.over = &over;
    ClosingBox* const outer = std::exchange(g_closing, &closing);
    closing.hook = ::SetWindowsHookExA(WH_CBT, CatchBox, nullptr, ::GetCurrentThreadId());
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, AskWhetherOver);
    const int answer = AfxMessageBox(text, type);
    ::KillTimer(nullptr, timer);
    if (closing.hook) ::UnhookWindowsHookEx(closing.hook);
    g_closing = outer;
    return closing.closed ? 0 : answer;
}

int AfxMessageBox(const char* text, UINT type) {
    CWinApp* app = AfxGetApp();
    HWND owner = nullptr;
    if (app && app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->m_hWnd)) owner = app->m_pMainWnd->m_hWnd;
    const char* caption = app ? app->AppTitle().c_str() : nullptr;
    return ::MessageBoxA(owner, text, caption, WithDefaultIcon(type));
}

}  // namespace platform
