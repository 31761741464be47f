#include "editbrowse.hpp"

#include <commdlg.h>

#include <algorithm>
#include <cassert>
#include <cwchar>
#include <utility>
#include <vector>

#include "ansicodepage.hpp"
#include "shellmanager.hpp"
#include "widenames.hpp"
#include "wnd.hpp"

namespace platform {

namespace {

WNDPROC g_editProc = nullptr;
int g_objectSlot = 0;  // offset of our pointer in the window's extra bytes

int ButtonWidth() { return ::GetSystemMetrics(SM_CXVSCROLL) + 2; }

// Alt+Down and F4, which open a drop-down field's list, open the picker. A
// held key's repeats are left alone, so that it does not reopen the picker
// as soon as that closes.
bool IsPickerKey(UINT message, WPARAM key, LPARAM flags) {
    const bool altDown = (flags & (LPARAM(1) << 29)) != 0;
    const bool repeat = (flags & (LPARAM(1) << 30)) != 0;
    if (repeat) return false;
    if (message == WM_SYSKEYDOWN) return altDown && key == VK_DOWN;
    return key == VK_F4;
}

// One file, or several (Ctrl and Shift), as the system's open dialog lets
// them be chosen: full paths as the system holds them.
bool PickFiles(HWND owner, const std::wstring& start, std::vector<std::wstring>& picked) {
    std::vector<wchar_t> buffer(32768, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A start text that is no valid file name (a list of several) is
        // dropped on the second try.
        std::fill(buffer.begin(), buffer.end(), L'\0');
        if (attempt == 0) start.copy(buffer.data(), std::min(start.size(), buffer.size() - 1));
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFile = buffer.data();
        dialog.nMaxFile = static_cast<DWORD>(buffer.size());
        dialog.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_ENABLESIZING | OFN_ALLOWMULTISELECT;
        if (::GetOpenFileNameW(&dialog)) {
            const std::wstring first = buffer.data();
            // Several: the folder, then each name after its own terminator.
            if (dialog.nFileOffset == 0 || buffer[dialog.nFileOffset - 1] != L'\0') {
                picked = {first};
                return true;
            }
            const std::wstring folder = first.back() == L'\\' ? first : first + L'\\';
            picked.clear();
            for (const wchar_t* name = buffer.data() + first.size() + 1; *name; name += std::wcslen(name) + 1)
                picked.push_back(folder + name);
            return !picked.empty();
        }
        if (::CommDlgExtendedError() != FNERR_INVALIDFILENAME) return false;
    }
    return false;
}

}  // namespace

// A Unicode class: the edit holds its text as the system does, so that a
// name outside the code page (pasted, picked) is kept as it is and read wide
// at OK; the dialog's ANSI calls are converted on the way in and out.
bool CMFCEditBrowseCtrl::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExW(instance, kClassName, &existing)) return true;

    WNDCLASSEXW edit{};
    edit.cbSize = sizeof edit;
    if (!::GetClassInfoExW(nullptr, L"EDIT", &edit)) return false;
    g_editProc = edit.lpfnWndProc;
    g_objectSlot = edit.cbWndExtra;
    edit.cbWndExtra += static_cast<int>(sizeof(LONG_PTR));
    edit.lpfnWndProc = WindowProc;
    edit.hInstance = instance;
    edit.lpszClassName = kClassName;
    edit.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
    return ::RegisterClassExW(&edit) != 0;
}

LRESULT CALLBACK CMFCEditBrowseCtrl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<CMFCEditBrowseCtrl*>(::GetWindowLongPtrW(window, g_objectSlot));
    if (message == WM_NCCREATE && !control) {
        control = new CMFCEditBrowseCtrl(window);
        ::SetWindowLongPtrW(window, g_objectSlot, reinterpret_cast<LONG_PTR>(control));
    }
    if (!control) return ::CallWindowProcW(g_editProc, window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const LRESULT result = control->CallEdit(message, wParam, lParam);
        ::SetWindowLongPtrW(window, g_objectSlot, 0);
        delete control;
        return result;
    }
    return control->HandleMessage(message, wParam, lParam);
}

LRESULT CMFCEditBrowseCtrl::CallEdit(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcW(g_editProc, m_hWnd, message, wParam, lParam);
}

LRESULT CMFCEditBrowseCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kInitControlMessage: {
        const char* data = reinterpret_cast<const char*>(lParam);
        if (!data) return FALSE;
        const auto mode = ParseBrowseMode(std::string_view(data, wParam));
        if (!mode) return FALSE;
        SetMode(*mode);
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        const LRESULT result = CallEdit(message, wParam, lParam);
        if (HasButton()) {
            RECT* client =
                wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
            client->right = std::max(client->left, client->right - ButtonWidth());
        }
        return result;
    }
    case WM_NCPAINT:
    case WM_ENABLE: {
        // The edit paints its frame or greys itself first; the button goes on top.
        const LRESULT result = CallEdit(message, wParam, lParam);
        DrawButton();
        return result;
    }
    case WM_NCHITTEST: {
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (ButtonHit(point)) return HTBORDER;
        break;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (!ButtonHit(point) || !::IsWindowEnabled(m_hWnd)) break;
        ::SetFocus(m_hWnd);
        ::SetCapture(m_hWnd);
        m_tracking = true;
        SetPressed(true);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (HasButton() && IsPickerKey(message, wParam, lParam)) {
            // The edit sees the key too: the system then knows that Alt
            // went with another key and opens no menu when it is let go.
            const LRESULT result = CallEdit(message, wParam, lParam);
            OnBrowse();
            return result;
        }
        break;
    case WM_MOUSEMOVE:
        if (m_tracking) {
            POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ::ClientToScreen(m_hWnd, &point);
            SetPressed(ButtonHit(point));
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (m_tracking) {
            POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ::ClientToScreen(m_hWnd, &point);
            m_tracking = false;
            ::ReleaseCapture();
            SetPressed(false);
            if (ButtonHit(point)) OnBrowse();
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        if (m_tracking && reinterpret_cast<HWND>(lParam) != m_hWnd) {
            m_tracking = false;
            SetPressed(false);
        }
        break;
    default:
        break;
    }
    return CallEdit(message, wParam, lParam);
}

void CMFCEditBrowseCtrl::SetMode(BrowseMode mode) {
    m_mode = mode;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT CMFCEditBrowseCtrl::ButtonRectInWindow() const {
    RECT window{};
    RECT client{};
    ::GetWindowRect(m_hWnd, &window);
    ::GetClientRect(m_hWnd, &client);
    POINT origin{0, 0};
    ::ClientToScreen(m_hWnd, &origin);
    const int left = origin.x - window.left + client.right;
    const int top = origin.y - window.top;
    return RECT{left, top, left + ButtonWidth(), top + client.bottom};
}

bool CMFCEditBrowseCtrl::ButtonHit(POINT screenPoint) const {
    if (!HasButton()) return false;
    RECT window{};
    ::GetWindowRect(m_hWnd, &window);
    const RECT button = ButtonRectInWindow();
    const POINT inWindow{screenPoint.x - window.left, screenPoint.y - window.top};
    return ::PtInRect(&button, inWindow) != FALSE;
}

void CMFCEditBrowseCtrl::DrawButton() {
    if (!HasButton()) return;
    const HDC dc = ::GetWindowDC(m_hWnd);
    if (!dc) return;
    RECT button = ButtonRectInWindow();
    UINT state = DFCS_BUTTONPUSH;
    if (m_pressed) state |= DFCS_PUSHED;
    if (!::IsWindowEnabled(m_hWnd)) state |= DFCS_INACTIVE;
    ::DrawFrameControl(dc, &button, DFC_BUTTON, state);
    if (m_pressed) ::OffsetRect(&button, 1, 1);
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour =
        ::SetTextColor(dc, ::GetSysColor(::IsWindowEnabled(m_hWnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const HGDIOBJ oldFont = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
    char dots[] = "...";
    ::DrawTextA(dc, dots, 3, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::SelectObject(dc, oldFont);
    ::SetTextColor(dc, oldColour);
    ::SetBkMode(dc, oldMode);
    ::ReleaseDC(m_hWnd, dc);
}

void CMFCEditBrowseCtrl::SetPressed(bool pressed) {
    if (m_pressed == pressed) return;
    m_pressed = pressed;
    DrawButton();
}

void CMFCEditBrowseCtrl::OnBrowse() {
    const HWND owner = ::GetAncestor(m_hWnd, GA_ROOT);
    switch (m_mode) {
    case BrowseMode::File: {
        std::vector<std::wstring> files;
        if (PickFiles(owner, WideWindowText(m_hWnd), files)) ReplaceWithFiles(files);
        break;
    }
    case BrowseMode::Folder: {
        // The folder picker needs the shell manager. Without one the button
        // does nothing in a release build; a debug build stops here, since
        // the program forgot to create it.
        CShellManager* shell = CShellManager::Current();
        assert(shell && "the folder browse button needs a CShellManager");
        std::wstring picked;
        if (shell && shell->BrowseForFolder(owner, WideWindowText(m_hWnd), picked)) ReplaceText(picked);
        break;
    }
    case BrowseMode::None:
        break;
    }
    ::SetFocus(m_hWnd);
    ShowEditStart(m_hWnd);
}

void CMFCEditBrowseCtrl::ReplaceText(const std::string& path) {
    // Setting the text raises EN_CHANGE; the same path is no change.
    if (path == WindowTextOf(m_hWnd)) return;
    ::SetWindowTextA(m_hWnd, path.c_str());
}

// The field's text for the picked files, in the form every way of choosing
// them gives. A name the code page cannot hold exactly goes in as the system
// holds it, never in a near spelling: the job then refuses it, naming the
// field.
CMFCEditBrowseCtrl::PickedText& CMFCEditBrowseCtrl::PickedTextOf() {
    static PickedText text;
    return text;
}

void CMFCEditBrowseCtrl::SetPickedText(PickedText text) { PickedTextOf() = std::move(text); }

void CMFCEditBrowseCtrl::ReplaceWithFiles(const std::vector<std::wstring>& files) {
    std::vector<std::string> ansi;
    for (const std::wstring& file : files) {
        if (const auto exact = ExactAnsi(file)) ansi.push_back(*exact);
    }
    if (ansi.size() == files.size() && PickedTextOf()) {
        ReplaceText(PickedTextOf()(ansi));
        return;
    }
    std::wstring text = files.size() == 1 ? files.front() : std::wstring();
    for (std::size_t i = 0; files.size() > 1 && i < files.size(); ++i) text += (i ? L" \"" : L"\"") + files[i] + L'"';
    ReplaceText(text);
}

void CMFCEditBrowseCtrl::ReplaceText(const std::wstring& text) {
    if (text != WideWindowText(m_hWnd)) ::SetWindowTextW(m_hWnd, text.c_str());
}

}  // namespace platform
