// The quick look on files that are not what they were: a recording with no
// whole record opens and gives no range; a pipe and a file shorter than its
// header are named as such; a file cut while the look is open is noticed
// before a range past its new end is written. The typed range stays.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

constexpr std::size_t kHeader = 2412, kRecord = 8 + 8 * 8;  // look.dat has 8 channels

void ExpectTypedRange(Session& s, const std::string& what) {
    Expect(s.NoBoxFor(300), what + ": no box");
    s.ExpectText(kStart, "3", what + ": the start line as typed");
    s.ExpectText(kCount, "5", what + ": the line count as typed");
}

}  // namespace

void look_files() {
    const std::string recording = ReadFile(paths.kit + "\\look.dat");
    const std::string headerOnly = paths.data + "\\header.dat", shortFile = paths.data + "\\short.dat";
    const std::string cut = paths.data + "\\cut.dat", pipe = paths.kit + "\\endless.dat";
    WriteFile(headerOnly, recording.substr(0, kHeader + kRecord / 2));
    WriteFile(shortFile, recording.substr(0, 100));
    WriteFile(cut, recording);
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    s.Enter(kStart, "3");
    s.Enter(kCount, "5");

    s.Enter(kSource, headerOnly);
    HWND look = OpenQuickLook(s);
    Expect(WindowText(look) == "header.dat - 8 通道, 0 条记录", "titled " + Shown(WindowText(look)));
    DragAcross(look, kLookMargin + 10, kLookMargin + 200, 40);
    Click(LookButton(look, kUseRange));
    Expect(LookStatusHolds(look, "数据原文件没有完整的记录, 无法选择范围"), "no whole record: no range");
    ExpectTypedRange(s, "no whole record");
    PressKey(look, VK_ESCAPE);
    Require(WaitUntil([&] { return !IsWindow(look); }, kShort), "Escape closes the quick look");

    const std::pair<std::string, std::string> named[] = {
        {shortFile, "无法预览! 数据原文件短于文件头, 不是实时数据文件:\n"},
        {pipe, "无法预览! 数据原文件不是磁盘上的文件 (管道或设备), 两个转换程序不能同时读取:\n"},
    };
    for (const auto& [path, notice] : named) {
        s.Enter(kSource, path);
        Require(s.TextBecomes(kSource, path), "typed " + path);
        Click(s.Field(kQuickLookButton));
        HWND box = s.WaitForBox(kShort, "the quick look's refusal of " + path);
        s.CheckBox(box, notice + path, "exclamation", "Tessaro", "the refusal of " + path);
        s.Answer(box, IDOK);
        ExpectTypedRange(s, path);
    }

    // The last records selected, then the file cut to 100 records.
    s.Enter(kSource, cut);
    look = OpenQuickLook(s);
    RECT client{};
    GetClientRect(look, &client);
    const int right = static_cast<int>(client.right) - kLookMargin;
    DragAcross(look, right - 80, right - 1, 40);
    Require(LookStatusHolds(look, "共 "), "the last records selected");
    WriteFile(cut, recording.substr(0, kHeader + 100 * kRecord + 7));
    Click(LookButton(look, kUseRange));
    Expect(LookStatusHolds(look, "数据原文件已变短, 只剩 100 条完整记录, 所选记录未写入 (F5 重新读取)"),
           "the cut file is told: " + Shown(WindowText(LookStatus(look))));
    ExpectTypedRange(s, "a cut file");
    // F5 reads it as it is now.
    PressKey(look, VK_F5);
    Expect(WaitUntil([&] { return WindowText(look) == "cut.dat - 8 通道, 100 条记录"; }, kShort),
           "F5 reads the cut file: " + Shown(WindowText(look)));

    PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    s.ExpectEnds("the close box");
}

}  // namespace scenario
