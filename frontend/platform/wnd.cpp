/*
 * Passes window calls on to Win32 through the stored handle, with texts going through the ANSI
 * functions. Both text getters share WindowTextOf, which sizes its buffer first and then trims it.
 */
#include "wnd.hpp"

namespace platform {

BOOL CWnd::ShowWindow(int showCommand) { return ::ShowWindow(m_hWnd, showCommand); }

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

void CWnd::GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

HWND CWnd::GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }

std::string WindowTextOf(HWND window) {
    // The length may overstate the text (double-byte conversions); trim to
    // what was copied.
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
    // The size passed counts the terminator, the result does not: "abc" gives a buffer of 4 and a
    // result of 3.
    const int copied = ::GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

// Setting the selection moves the caret but does not scroll, so the second message must follow it.
void ShowEditStart(HWND edit) {
    ::SendMessageA(edit, EM_SETSEL, 0, 0);
    ::SendMessageA(edit, EM_SCROLLCARET, 0, 0);
}

std::string CWnd::GetWindowText() const { return WindowTextOf(m_hWnd); }

void CWnd::SetWindowText(const std::string& text) { ::SetWindowTextA(m_hWnd, text.c_str()); }

std::string CWnd::GetDlgItemText(int id) const {
    const HWND item = GetDlgItem(id);
    return item ? WindowTextOf(item) : std::string();
}

void CWnd::SetDlgItemText(int id, const std::string& text) { ::SetDlgItemTextA(m_hWnd, id, text.c_str()); }

// The handle is copied so that EndPaint gets the same one as BeginPaint.
CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window->m_hWnd) { ::BeginPaint(m_hWnd, &m_paint); }

CPaintDC::~CPaintDC() { ::EndPaint(m_hWnd, &m_paint); }

}  // namespace platform
