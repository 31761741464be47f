// Modal dialog from a template resource, with a message map. Messages the
// map does not take get the dialog manager's default handling; commands the
// dialog's maps do not take go on to the application object.
#pragma once

#include <windows.h>

#include "showstatekeeper.hpp"
#include "wnd.hpp"

namespace platform {

class CDialogEx : public CWnd {
public:
    // A dialog with no owner window.
    explicit CDialogEx(UINT templateId);
    ~CDialogEx() override;
    CDialogEx(const CDialogEx&) = delete;
    CDialogEx& operator=(const CDialogEx&) = delete;

    // Runs the dialog until EndDialog; -1 when it could not be created.
    INT_PTR DoModal();
    void EndDialog(INT_PTR result);

    // Sends the entries of the template's init data to their controls.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // A show state asked for while WM_INITDIALOG runs is kept by the
    // ShowStateKeeper against Wine's restoring the window unasked.
    BOOL ShowWindow(int showCommand) override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Base painting of a dialog: the dialog manager's default.
    void OnPaint();
    // Hands the message being handled to the dialog manager's default.
    void Default() { m_wantsDefault = true; }

    static const MessageMap kDialogMap;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    bool m_inInitDialog = false;
    bool m_wantsDefault = false;
    ShowStateKeeper m_showStateKeeper;
};

}  // namespace platform
