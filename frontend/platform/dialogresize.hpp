// A resizable dialog's controls kept in place as it is resized: some widen
// with it, some keep to its right and bottom edges, the rest stay; and the
// dialog kept no smaller than its template made it.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace platform {

enum class Anchor { Stays, Widens, KeepsToCorner };

class DialogResizer {
public:
    // Takes the controls where the template put them, and the dialog's size
    // then; call it before the dialog is first minimised.
    void Capture(HWND dialog, const std::function<Anchor(HWND control)>& anchorOf);
    // WM_SIZE: every control to its place for the new client area.
    void Resize();
    // WM_GETMINMAXINFO.
    void Limit(MINMAXINFO& limits) const;

private:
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
