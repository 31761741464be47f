/*
 * Records each direct child's rectangle and the dialog's size once, then works out every later
 * layout from those records and the current client area. Starting from the recorded rectangles,
 * not the current ones, keeps repeated resizing from adding up errors. Capture has to run first,
 * since Resize and Limit work from what it stored.
 */
#include "dialogresize.hpp"

#include <algorithm>

namespace platform {

namespace {

// A group box is a Button by class, told apart by its type bits; both tests are needed because
// other classes give those low style bits other meanings.
bool IsGroupBox(HWND control) {
    char windowClass[16] = {};
    ::GetClassNameA(control, windowClass, sizeof windowClass);
    return ::lstrcmpiA(windowClass, "Button") == 0 &&
           (::GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Holds(std::initializer_list<int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void DialogResizer::Capture(HWND dialog, std::initializer_list<int> widened, std::initializer_list<int> cornered) {
    m_dialog = dialog;
    RECT client{}, window{};
    ::GetClientRect(dialog, &client);
    ::GetWindowRect(dialog, &window);
    m_client = {client.right, client.bottom};
    m_window = {window.right - window.left, window.bottom - window.top};
    m_controls.clear();
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        const int id = ::GetDlgCtrlID(child);
        // The first match wins: an ID in both lists widens, and so does a group box listed as
        // cornered.
        const Anchor anchor = Holds(widened, id) || IsGroupBox(child) ? Anchor::Widens
                              : Holds(cornered, id)                   ? Anchor::KeepsToCorner
                                                                      : Anchor::Stays;
        m_controls.push_back({child, anchor, rect});
    }
}

void DialogResizer::Resize() {
    RECT client{};
    ::GetClientRect(m_dialog, &client);
    // Minimised, or smaller than the template: everything stays.
    const LONG dx = client.right - m_client.cx, dy = client.bottom - m_client.cy;
    // If the client area was 300 by 200 and is now 340 by 230, dx is 40 and dy is 30: a widening
    // control grows by 40 and keeps its height, a cornered one shifts by both.
    if (::IsIconic(m_dialog) || dx < 0 || dy < 0) return;
    HDWP moves = ::BeginDeferWindowPos(static_cast<int>(m_controls.size()));
    for (const Placed& placed : m_controls) {
        if (placed.anchor == Anchor::Stays || !moves) continue;
        RECT rect = placed.rect;
        if (placed.anchor == Anchor::Widens) {
            rect.right += dx;
        } else {
            ::OffsetRect(&rect, dx, dy);
        }
        // The returned handle replaces the old one, and null means the batch failed, after which
        // the loop skips the remaining controls.
        moves = ::DeferWindowPos(moves, placed.control, nullptr, rect.left, rect.top, rect.right - rect.left,
                                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (moves) ::EndDeferWindowPos(moves);
    ::InvalidateRect(m_dialog, nullptr, TRUE);
}

void DialogResizer::Limit(MINMAXINFO& limits) const {
    // The minimum track size counts the frame, hence the window size and not the client size.
    // Before Capture it is zero and the limits stay as they came.
    if (m_window.cx > 0) limits.ptMinTrackSize = {m_window.cx, m_window.cy};
}

}  // namespace platform
