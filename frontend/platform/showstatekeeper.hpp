// A workaround for Wine: a show state that a dialog asks for while
// WM_INITDIALOG runs (the front end opens minimised) is undone when Wine
// first shows and activates the window, which it then restores unasked.
// The keeper makes the request once more after each of those moments, within
// a short while of start-up and unless the user has restored or maximised
// the window meanwhile. On Windows the repeat finds the state already right
// and does nothing.
#pragma once

#include <windows.h>

namespace platform {

class ShowStateKeeper {
public:
    // A show state applied to window during WM_INITDIALOG.
    void Asked(HWND window, int showCommand);

    // Looks at each message of the dialog; true when it was the keeper's own
    // and needs no further handling.
    bool HandleMessage(HWND window, UINT message, WPARAM wParam);

private:
    void Reapply(HWND window);
    void OnFirstActivation(HWND window);

    int m_pendingShowCommand = -1;
    bool m_reapplyOnActivation = false;
    ULONGLONG m_reapplyDeadline = 0;
};

}  // namespace platform
