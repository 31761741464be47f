// The path fields widen with the dialog and the buttons keep to its bottom
// right corner; the dialog cannot be made smaller than its template.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

// GetWindowRect gives screen coordinates. Mapping from the desktop (nullptr) to the dialog treats
// the RECT as two points, its corners, so the result depends on the layout inside the dialog and
// not on where the dialog stands on the screen.
RECT ClientRectOf(HWND dialog, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

void resize() {
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    HWND dialog = s.Dialog();
    RECT window{};
    GetWindowRect(dialog, &window);
    // The size at opening serves as the template's size: the growth is added to it, and the final
    // check expects exactly this width and height again.
    const int width = window.right - window.left, height = window.bottom - window.top;
    const int widened[] = {kSource, kFolder, kQuantity, kWavelength};
    const int cornered[] = {IDOK, IDCANCEL, kQuickLookButton};
    std::map<int, RECT> before;
    for (int id : widened) before[id] = ClientRectOf(dialog, s.Field(id));
    for (int id : cornered) before[id] = ClientRectOf(dialog, s.Field(id));
    before[kStart] = ClientRectOf(dialog, s.Field(kStart));

    // SWP_NOMOVE makes the two zeros for the position ignored. The growth differs by axis, 240
    // across and 60 down, so a layout that mixed them up would fail the checks below.
    SetWindowPos(dialog, nullptr, 0, 0, width + 240, height + 60, SWP_NOMOVE | SWP_NOZORDER);
    // The dialog belongs to another process, so its new layout is polled for before the other
    // controls are measured.
    Expect(WaitUntil(
               [&] {
                   const RECT now = ClientRectOf(dialog, s.Field(kSource));
                   return now.right - before[kSource].right == 240;
               },
               kShort),
           "the data file field widens with the dialog");
    for (int id : widened) {
        const RECT now = ClientRectOf(dialog, s.Field(id));
        Expect(now.left == before[id].left && now.right == before[id].right + 240 && now.top == before[id].top,
               "field " + std::to_string(id) + " widens by 240 pixels");
    }
    // Both edges must move by the full growth: a button at left 300, top 200 has to end at 540,
    // 260.
    for (int id : cornered) {
        const RECT now = ClientRectOf(dialog, s.Field(id));
        Expect(now.left == before[id].left + 240 && now.top == before[id].top + 60,
               "button " + std::to_string(id) + " keeps to the bottom right corner");
    }
    const RECT start = ClientRectOf(dialog, s.Field(kStart));
    Expect(EqualRect(&start, &before[kStart]), "the start line field stays");

    // The request is 100 by 50 below the opening size, while the dialog is still 240 by 60 above
    // it. Ending exactly at the opening size therefore shows both that the dialog shrank and that
    // it stopped at its limit.
    SetWindowPos(dialog, nullptr, 0, 0, width - 100, height - 50, SWP_NOMOVE | SWP_NOZORDER);
    Sleep(300);
    GetWindowRect(dialog, &window);
    Expect(window.right - window.left == width && window.bottom - window.top == height,
           "no smaller than its template: " + std::to_string(window.right - window.left) + " x " +
               std::to_string(window.bottom - window.top));
    // An equal rectangle after growing and shrinking shows that the layout gathers no drift.
    const RECT source = ClientRectOf(dialog, s.Field(kSource));
    Expect(EqualRect(&source, &before[kSource]), "back at the template's size, the field is as it was");

    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    s.ExpectEnds("the close box");
}

}  // namespace scenario
