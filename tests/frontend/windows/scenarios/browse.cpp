// Both browse buttons: what the folder picker and the Open File dialog pick
// goes into their field, and picking the folder already there changes nothing.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

// Drives one session through three picks: the folder already in the field, its parent, then a data
// file. Each pick builds on the fields the last one left, so the order matters: the parent check
// needs the folder entered at the start, and the last output name joins the picked parent with the
// new source's stem.
void browse() {
    const std::string top = "C:\\tessaro browse";
    Session s(paths.app + "\\Tessaro.exe");
    const std::string out = EnterOutputFolder(s, top);

    ClickBrowseButton(s.Field(kFolder));
    HWND picker = s.WaitForBox(kShort, "the folder picker");
    Expect(ChildOfClass(picker, "SysTreeView32") != nullptr, "the folder picker shows the folders");
    WaitForSettledTree(picker);
    s.Answer(picker, IDOK);
    // Both texts expected next are already in their fields, so a wrong change needs time to show
    // up.
    Sleep(300);
    s.ExpectText(kFolder, out, "picking the folder already in the field keeps it");
    // A rename would overwrite hand.txt with a name built from the folder, such as pv.txt under
    // it.
    s.ExpectText(kQuantity, "hand.txt", "picking the same folder raises no change");

    ClickBrowseButton(s.Field(kFolder));
    PickParentFolder(s, s.WaitForBox(kShort, "the folder picker"));
    s.ExpectText(kFolder, top, "picking the parent folder puts it into the field");
    s.ExpectText(kQuantity, top + "\\pv.txt", "a picked folder names the output files at once");

    const std::string source = paths.data + "\\run1.dat";
    ClickBrowseButton(s.Field(kSource));
    HWND open = s.WaitForBox(kShort, "the Open File dialog");
    HWND name = GetDlgItem(open, 0x47C);  // the file name box
    if (!name) name = GetDlgItem(open, 0x480);
    Require(name != nullptr, "the file name box");
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(source.c_str()));
    s.Answer(open, IDOK);
    s.ExpectText(kSource, source, "the picked file goes into the source field");
    s.ExpectText(kFolder, top, "a picked source file leaves the picked folder");
    s.ExpectText(kQuantity, top + "\\run1pv.txt", "a picked source file renames the outputs at once");

    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape");
}

}  // namespace scenario
