// The dialog as it opens: minimised with its icon, then restored with its
// caption, empty fields, frame and browse buttons; the number fields refuse
// letters, and Cancel ends the program.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

void startup() {
    Session s(paths.app + "\\Tessaro.exe");
    const HWND dialog = s.Dialog();
    // Wine restores a minimised window once when it first activates it;
    // the dialog minimises itself again at once.
    Expect(WaitUntil([&] { return IsIconic(dialog) != FALSE; }, 3000), "opens minimised");
    Sleep(2500);
    Expect(IsIconic(dialog) && !WaitUntil([&] { return !IsIconic(dialog); }, 1500), "stays minimised until restored");

    // The icon is the other process's handle: look for its picture instead.
    // Loaded at the standard size, as the dialog loads it.
    const HICON ours = ProgramIcon(paths.app + "\\Tessaro.exe", GetSystemMetrics(SM_CXICON));
    RECT minimised{};
    GetWindowRect(dialog, &minimised);
    Expect(ours && ShowsIcon(minimised, ours, GetSystemMetrics(SM_CXSMICON)), "the minimised dialog shows its icon");

    s.Restore();
    RECT caption{};
    GetWindowRect(dialog, &caption);
    caption.right = caption.left + 48;
    caption.bottom = caption.top + GetSystemMetrics(SM_CYCAPTION) + 12;
    Expect(ours && ShowsIcon(caption, ours, GetSystemMetrics(SM_CXSMICON)), "the caption shows the icon");
    Expect(WindowText(dialog) == kCaption, "caption \"" + Shown(WindowText(dialog)) + "\"");
    s.ExpectText(kStart, "0", "start line");
    s.ExpectText(kCount, "0", "line count");
    for (int id : {kSource, kFolder, kQuantity, kWavelength}) s.ExpectText(id, "", "empty path field");
    const LONG style = GetWindowLongA(dialog, GWL_STYLE);
    Expect((style & WS_THICKFRAME) && (style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX),
           "resizable frame, minimise box, no maximise box");

    // The browse button takes the right end of 1001 and 1002, which are as
    // wide as 1006 but have a narrower client area.
    RECT browse{}, plain{};
    GetClientRect(s.Field(kSource), &browse);
    GetClientRect(s.Field(kQuantity), &plain);
    Expect(plain.right - browse.right >= GetSystemMetrics(SM_CXVSCROLL), "1001 has its browse button");
    GetClientRect(s.Field(kFolder), &browse);
    Expect(plain.right - browse.right >= GetSystemMetrics(SM_CXVSCROLL), "1002 has its browse button");

    Shot("dialog", DialogArea(s));

    Type(s.Field(kStart), "a-");
    Type(s.Field(kCount), "x");
    Sleep(500);
    s.ExpectText(kStart, "0", "letters and minus signs are refused");
    s.ExpectText(kCount, "0", "letters are refused");

    Click(GetDlgItem(dialog, IDCANCEL));
    s.ExpectEnds("the Cancel button");
}

}  // namespace scenario
