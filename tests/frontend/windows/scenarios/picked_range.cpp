// A range picked in the quick look belongs to its recording: another
// recording in 1001, typed or dropped, sends the range fields back to 0 and
// 0 and the job converts the whole of it; the look, still on the first
// recording, writes no range for the other; a range the user typed stays.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

// A drag across the look and "使用此范围": the range fields hold the pick.
void PickRange(Session& s, HWND look, const std::string& what) {
    DragAcross(look, kLookMargin + 60, kLookMargin + 190, 40);
    Require(LookStatusHolds(look, "共 "), what + ": records selected");
    Click(LookButton(look, kUseRange));
    Require(WaitUntil([&] { return s.Text(kStart) != "0" && s.Text(kCount) != "0"; }, kShort),
            what + ": the range fields hold the picked range");
}

void ExpectWholeRange(Session& s, const std::string& what) {
    s.ExpectText(kStart, "0", what + ": the start line is back at 0");
    s.ExpectText(kCount, "0", what + ": the line count is back at 0");
}

}  // namespace

void picked_range() {
    const std::string picked = paths.data + "\\look.dat", other = paths.data + "\\run1.dat";
    CopyInto(paths.kit + "\\look.dat", picked);
    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    EnterJob(s, picked, paths.out, "the looked-at recording");
    HWND look = OpenQuickLook(s);
    PickRange(s, look, "typed over");

    s.Enter(kSource, other);
    Require(s.TextBecomes(kSource, other), "another recording typed");
    ExpectWholeRange(s, "another recording typed");
    // The look still shows the first recording: its records are no range of this one.
    Click(LookButton(look, kUseRange));
    Expect(LookStatusHolds(look, "数据原文件已更改, 请重新预览"), "the look refuses a range for another recording");
    ExpectWholeRange(s, "after the refusal");

    // The whole of the other recording is converted.
    const std::string quantity = paths.out + "\\run1pv.txt", wavelength = paths.out + "\\run1wl.txt";
    Click(GetDlgItem(s.Dialog(), IDOK));
    HWND box = s.WaitForBox(kShort, "the job notice");
    s.CheckBox(box, kNoticeStart + other + " " + quantity + " 0 0" + kNoSensorTable, "exclamation", "Tessaro",
               "the job notice");
    s.Answer(box, IDOK);
    s.Answer(QuantityQuestion(s, quantity), IDNO);
    s.Answer(WavelengthQuestion(s, wavelength), IDNO);
    const Converted whole = ConvertDirectly(other, "0 0");
    Expect(ReadFile(quantity) == whole.quantity && ReadFile(wavelength) == whole.wavelength,
           "the other recording is converted whole");

    // Dropped: the same.
    PressKey(look, VK_ESCAPE);
    Require(WaitUntil([&] { return !IsWindow(look); }, kShort), "Escape closes the quick look");
    s.Enter(kSource, picked);
    look = OpenQuickLook(s);
    PickRange(s, look, "dropped over");
    Drop(s, "drop-other", {other});
    Require(s.TextBecomes(kSource, other), "another recording dropped");
    ExpectWholeRange(s, "another recording dropped");

    // A range the user typed is the user's, whatever recording 1001 names.
    s.Enter(kStart, "3");
    s.Enter(kCount, "5");
    s.Enter(kSource, picked);
    Require(s.TextBecomes(kSource, picked), "the first recording typed again");
    s.ExpectText(kStart, "3", "a typed start line stays");
    s.ExpectText(kCount, "5", "a typed line count stays");

    PostMessageA(s.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    s.ExpectEnds("the close box");
}

}  // namespace scenario
