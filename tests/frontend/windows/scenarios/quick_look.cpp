// The quick look on a recording: a drag across part of it, "使用此范围" and
// the range fields hold the records under the drag's columns; "全部" gives
// 0 and 0; it opens beside the dialog; the dialog goes on taking input while
// it is open; Escape closes it.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void quick_look() {
    const std::string source = paths.data + "\\look.dat";
    CopyInto(paths.kit + "\\look.dat", source);
    const std::uint64_t records = 20000;
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    Paste(s.Field(kSource), source);
    Require(s.TextBecomes(kSource, source), "source entered");
    s.Enter(kStart, "100");
    s.Enter(kCount, "5000");

    HWND look = OpenQuickLook(s);
    Expect(WindowText(look) == "look.dat - 8 通道, 20000 条记录", "titled " + Shown(WindowText(look)));
    Expect(GetWindowLongA(look, GWL_STYLE) & WS_THICKFRAME, "the quick look is resizable");
    // Beside the dialog on its screen: the range fields it writes stay in sight.
    RECT dialogArea{}, lookArea{}, overlap{};
    GetWindowRect(s.Dialog(), &dialogArea);
    GetWindowRect(look, &lookArea);
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoA(MonitorFromWindow(s.Dialog(), MONITOR_DEFAULTTONEAREST), &screen);
    Expect(!IntersectRect(&overlap, &dialogArea, &lookArea), "the quick look leaves the dialog uncovered");
    Expect(lookArea.left >= screen.rcWork.left && lookArea.top >= screen.rcWork.top &&
               lookArea.right <= screen.rcWork.right && lookArea.bottom <= screen.rcWork.bottom,
           "the quick look is within the dialog's screen");
    RECT client{};
    GetClientRect(look, &client);
    const int plotWidth = static_cast<int>(client.right) - 2 * kLookMargin;
    Require(plotWidth > 200, "a plot of some width");

    // Left to right and right to left select the same columns.
    const int fromX = 60, toX = 190;
    for (const auto& [a, b] : {std::pair{fromX, toX}, std::pair{toX, fromX}}) {
        DragAcross(look, kLookMargin + a, kLookMargin + b, 40);
        const std::uint64_t first = LookColumnStart(records, plotWidth, fromX);
        const std::uint64_t end = LookColumnStart(records, plotWidth, toX + 1);
        const std::string count = std::to_string(end - first);
        Expect(WaitUntil([&] { return WindowText(LookStatus(look)).find("共 " + count + " 条") != std::string::npos; },
                         kShort),
               "the status line counts the selection: " + Shown(WindowText(LookStatus(look))));
        Expect(WindowText(LookStatus(look))
                   .starts_with("记录 " + std::to_string(first) + " 至 " + std::to_string(end - 1) + ", 时间 " +
                                std::to_string(first * 10) + " 至 "),
               "the status line names the first and last record with their Record Times");
        Click(LookButton(look, kUseRange));
        s.ExpectText(kStart, std::to_string(first), "the start line skips the records before the drag");
        s.ExpectText(kCount, count, "the line count is the dragged records");
        s.Enter(kStart, "1");
        s.Enter(kCount, "2");
    }
    Shot("quick-look", Union(s.Dialog(), look));

    Click(LookButton(look, kAll));
    s.ExpectText(kStart, "0", "全部: start line 0");
    s.ExpectText(kCount, "0", "全部: line count 0");

    // The dialog takes input meanwhile, and no box opened.
    s.Enter(kStart, "1000");
    Expect(s.TextBecomes(kStart, "1000") && s.NoBoxFor(300), "the dialog takes input beside the quick look");

    // Records added meanwhile are read on F5.
    WriteFile(source, ReadFile(source) + std::string(10 * (8 + 8 * 8), '\x01'));
    PressKey(look, VK_F5);
    Expect(WaitUntil([&] { return WindowText(look) == "look.dat - 8 通道, 20010 条记录"; }, kShort),
           "F5 reads the new records: " + Shown(WindowText(look)));

    PressKey(look, VK_ESCAPE);
    Expect(WaitUntil([&] { return !IsWindow(look); }, kShort), "Escape closes the quick look");
    Expect(IsWindow(s.Dialog()) && IsWindowVisible(s.Dialog()), "the dialog stays");
    PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    s.ExpectEnds("the close box");
}

}  // namespace scenario
