// The README's pictures, from a folder as a user has it: drive D: is a
// folder of the test's (gui.sh maps it), and no path of the build shows.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void screenshots() {
    const std::string folder = "D:\\测量\\2026-12", source = folder + "\\run1.dat";
    MakeFolder("D:\\测量");
    MakeFolder(folder);
    CopyInto(paths.kit + "\\run1.dat", source);
    const std::string reference = paths.stage + "\\refwl.txt";
    Reference("lambrec.exe", source + " " + reference + " 0 0", reference);
    const std::string programs = StageFakeConverters("screenshots", 8000, reference);

    Session s(programs + "\\Tessaro.exe");
    s.Restore();
    Paste(s.Field(kSource), source);
    Expect(s.TextBecomes(kSource, source), "source entered");
    s.PasteOver(kFolder, folder);  // it holds the data file's folder
    s.ExpectText(kWavelength, folder + "\\run1wl.txt", "wavelength file named");
    const RECT area = DialogArea(s);
    Shot("tessaro-dialog", area);

    // The quick look on a longer recording of the same folder, its range
    // shaded and a drag's records selected.
    const std::string longer = folder + "\\run2.dat";
    CopyInto(paths.kit + "\\look.dat", longer);
    s.PasteOver(kSource, longer);
    s.Enter(kStart, "4000");
    s.Enter(kCount, "6000");
    HWND look = OpenQuickLook(s);
    PostMessageA(look, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kLookMargin + 520, 60));
    PostMessageA(look, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(kLookMargin + 640, 60));
    PostMessageA(look, WM_LBUTTONUP, 0, MAKELPARAM(kLookMargin + 640, 60));
    Expect(WaitUntil([&] { return WindowText(ChildOfClass(look, "Static")).find("记录 ") == 0; }, kShort),
           "a selection");
    RECT lookArea{};
    GetWindowRect(look, &lookArea);
    Shot("tessaro-quicklook", lookArea);
    PressKey(look, VK_ESCAPE);
    Expect(WaitUntil([&] { return !IsWindow(look); }, kShort), "the quick look closed");
    s.PasteOver(kSource, source);
    s.Enter(kStart, "0");
    s.Enter(kCount, "0");
    Expect(s.TextBecomes(kStart, "0") && s.TextBecomes(kCount, "0") && s.NoBoxFor(500), "the whole recording");

    ConfirmJob(s);
    Expect(WaitUntil([&] { return CaptionPercent(WindowText(s.Dialog())) >= 30; }, kShort), "the job is under way");
    Shot("tessaro-running", area);
    PressKey(s.Field(kSource), VK_ESCAPE);
    HWND box = s.WaitForBox(kShort, "the stop question");
    Shot("tessaro-stop", Union(s.Dialog(), box));
    s.Answer(box, IDNO);
    box = s.WaitForBox(kConversion, "the quantity question");
    Shot("tessaro-question", Union(s.Dialog(), box));
    s.Answer(box, IDNO);
    s.Answer(s.WaitForBox(kShort, "the wavelength question"), IDNO);
    Click(GetDlgItem(s.Dialog(), IDCANCEL));
    s.ExpectEnds("the Cancel button");
}

}  // namespace scenario
