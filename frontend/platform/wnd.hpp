// A window addressed through its handle, with the calls the dialogs use.
#pragma once

#include <windows.h>

#include <string>

#include "cmdtarget.hpp"

namespace platform {

// A window's text as ANSI bytes.
std::string WindowTextOf(HWND window);
// An edit field shown from the start of its text, the caret there: a list
// of paths longer than the field shows its first path.
void ShowEditStart(HWND edit);

class CWnd : public CCmdTarget {
public:
    HWND m_hWnd = nullptr;

    virtual BOOL ShowWindow(int showCommand);
    BOOL IsIconic() const;
    void GetClientRect(RECT* rect) const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    HWND GetDlgItem(int id) const;

    // Texts are byte strings in the ANSI code page. Setting the text of a
    // single-line edit raises its EN_CHANGE before the call returns.
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
};

// Painting between BeginPaint and EndPaint.
class CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_paint.hdc; }

private:
    HWND m_hWnd;
    PAINTSTRUCT m_paint{};
};

}  // namespace platform
