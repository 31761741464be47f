// A resizable dialog's controls kept in place as it is resized: the named
// ones and the group boxes widen with it, the named buttons keep to its
// bottom right corner, the rest stay; and the dialog is kept no smaller than
// its template made it.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace platform {

class DialogResizer {
public:
    // Takes the controls where the template put them, and the dialog's size
    // then; call it before the dialog is first minimised.
    void Capture(HWND dialog, std::initializer_list<int> widened, std::initializer_list<int> cornered);
    // WM_SIZE: every control to its place for the new client area.
    void Resize();
    // WM_GETMINMAXINFO.
    void Limit(MINMAXINFO& limits) const;

private:
    enum class Anchor { Stays, Widens, KeepsToCorner };
    struct Placed {
        HWND control;
        Anchor anchor;
        RECT rect;  // in the client area as the template placed it
    };
    HWND m_dialog = nullptr;
    SIZE m_client{}, m_window{};
    std::vector<Placed> m_controls;
};

}  // namespace platform
