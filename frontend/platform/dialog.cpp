/*
 * Runs a modal dialog whose window messages reach the C++ object through the pointer that DoModal
 * passes to DialogBoxParamA. DialogProc stores that pointer in the window on WM_INITDIALOG and
 * reads it back for later messages. HandleMessage then tries the show-state keeper, the message
 * maps and, for commands, the application object; a FALSE return leaves the message to the dialog
 * manager.
 */
#include "dialog.hpp"

#include <cstdint>
#include <span>

#include "dlginit.hpp"
#include "editbrowse.hpp"
#include "winapp.hpp"

namespace platform {

const MessageMapEntry kDialogEntries[] = {
    MapCommand(BN_CLICKED, IDOK, &CDialogEx::OnOK),
    MapCommand(BN_CLICKED, IDCANCEL, &CDialogEx::OnCancel),
};
const MessageMap CDialogEx::kDialogMap{&CCmdTarget::kBaseMap, kDialogEntries};

CDialogEx::CDialogEx(UINT templateId) : m_templateId(templateId) {}

CDialogEx::~CDialogEx() = default;

const MessageMap* CDialogEx::GetMessageMap() const { return &kDialogMap; }

INT_PTR CDialogEx::DoModal() {
    CWinApp* app = AfxGetApp();
    const HINSTANCE instance = app ? app->InstanceHandle() : ::GetModuleHandleA(nullptr);
    // Comes before DialogBoxParamA because a template control whose window class is not registered
    // yet normally makes the creation fail.
    CMFCEditBrowseCtrl::RegisterWindowClass(instance);
    const INT_PTR result = ::DialogBoxParamA(instance, MAKEINTRESOURCEA(m_templateId), nullptr, DialogProc,
                                             reinterpret_cast<LPARAM>(this));
    // The window is destroyed by the time DialogBoxParamA returns, so its handle is dropped.
    m_hWnd = nullptr;
    return result;
}

void CDialogEx::EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }

BOOL CDialogEx::OnInitDialog() {
    CWinApp* app = AfxGetApp();
    const HINSTANCE instance = app ? app->InstanceHandle() : ::GetModuleHandleA(nullptr);
    const HRSRC found =
        ::FindResourceA(instance, MAKEINTRESOURCEA(m_templateId), MAKEINTRESOURCEA(kDialogInitResourceType));
    const HGLOBAL loaded = found ? ::LoadResource(instance, found) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    // A template without init data, or with data that does not parse, still opens; its controls
    // just receive no entries. TRUE lets the dialog manager set the initial focus.
    if (!data) return TRUE;
    const auto entries =
        ParseDialogInit(std::span(static_cast<const std::uint8_t*>(data), ::SizeofResource(instance, found)));
    if (!entries) return TRUE;
    for (const DialogInitEntry& entry : *entries) {
        // The data travels NUL-terminated, with its length in wParam.
        ::SendDlgItemMessageA(m_hWnd, entry.controlId, entry.message, entry.data.size(),
                              reinterpret_cast<LPARAM>(entry.data.c_str()));
    }
    return TRUE;
}

void CDialogEx::OnOK() { EndDialog(IDOK); }

void CDialogEx::OnCancel() { EndDialog(IDCANCEL); }

// Only sets a flag; HandleMessage sees it after the handler returns and answers FALSE.
void CDialogEx::OnPaint() { Default(); }

BOOL CDialogEx::ShowWindow(int showCommand) {
    const BOOL wasVisible = CWnd::ShowWindow(showCommand);
    if (m_inInitDialog) m_showStateKeeper.Asked(m_hWnd, showCommand);
    return wasVisible;
}

INT_PTR CALLBACK CDialogEx::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CDialogEx* dialog = nullptr;
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<CDialogEx*>(lParam);
        dialog->m_hWnd = window;
        ::SetWindowLongPtrA(window, DWLP_USER, lParam);
    } else {
        dialog = reinterpret_cast<CDialogEx*>(::GetWindowLongPtrA(window, DWLP_USER));
    }
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, while the stored pointer is still
    // null.
    if (!dialog) return FALSE;
    return dialog->HandleMessage(message, wParam, lParam);
}

INT_PTR CDialogEx::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        m_inInitDialog = true;
        const BOOL result = OnInitDialog();
        m_inInitDialog = false;
        return result;
    }
    if (m_showStateKeeper.HandleMessage(m_hWnd, message, wParam)) return TRUE;
    // Clears the stored pointer as the window goes away, so a later message cannot reach the
    // object through it.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(m_hWnd, DWLP_USER, 0);
        return FALSE;
    }

    // Saved and put back around the dispatch: if a handler calls Default() and then changes an
    // edit's text, the nested WM_COMMAND resets the flag to false, and the outer request would be
    // lost without the restore.
    const bool outerWantsDefault = m_wantsDefault;  // handlers may nest (SetDlgItemText)
    m_wantsDefault = false;
    LRESULT result = 0;
    bool handled = DispatchMapped(message, wParam, lParam, result);
    if (!handled && message == WM_COMMAND) {
        if (CWinApp* app = AfxGetApp()) handled = app->DispatchMapped(message, wParam, lParam, result);
    }
    const bool wantsDefault = m_wantsDefault;
    m_wantsDefault = outerWantsDefault;
    if (!handled || wantsDefault) return FALSE;

    // These messages return their result straight from the dialog procedure.
    if (message == WM_QUERYDRAGICON || message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC ||
        message == WM_CTLCOLOREDIT || message == WM_CTLCOLORBTN)
        return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    // For other messages the dialog manager takes the result from DWLP_MSGRESULT, and TRUE tells
    // it the message was handled.
    return TRUE;
}

}  // namespace platform
