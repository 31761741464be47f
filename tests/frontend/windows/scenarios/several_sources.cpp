// Several recordings chosen each way: handed over on the command line
// ("Send to" on a selection), dropped together, and picked together in the
// Open File dialog, each in its own order, give field 1001 one text, the
// list in name order. With several, the output folder gets the first
// recording's folder and the output fields show the naming rule, read-only;
// a name pattern typed into 1001 does the same, and one file again names
// its own outputs. A relative data file on the command line is made full.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

bool ReadOnly(HWND field) { return (GetWindowLongA(field, GWL_STYLE) & ES_READONLY) != 0; }

// A list longer than the field shows its first path, not its end.
void ExpectShowsStart(Session& s, const std::string& what) {
    const LRESULT at = SendMessageA(s.Field(kSource), EM_POSFROMCHAR, 0, 0);
    const int x = static_cast<short>(LOWORD(at));
    Expect(at != -1 && x >= 0 && x < 8,
           what + ": 1001 shows the start of its list (its first character at x " + std::to_string(x) + ")");
}

// The output fields as the naming rule for several recordings in folder.
void ExpectNamingRule(Session& s, const std::string& folder, const std::string& what) {
    s.ExpectText(kQuantity, folder + "\\*pv.txt", what + ": the quantity files' rule");
    s.ExpectText(kWavelength, folder + "\\*wl.txt", what + ": the wavelength files' rule");
    Expect(ReadOnly(s.Field(kQuantity)) && ReadOnly(s.Field(kWavelength)), what + ": the output fields are read-only");
}

void PickInOpenDialog(Session& s, const std::string& folder, const std::string& names) {
    ClickBrowseButton(s.Field(kSource));
    HWND open = s.WaitForBox(kShort, "the Open File dialog");
    HWND name = GetDlgItem(open, 0x47C);  // the file name box
    if (!name) name = GetDlgItem(open, 0x480);
    Require(name != nullptr, "the file name box");
    // Into the folder first, then the files, as a user selects them there.
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
    PostMessageA(open, WM_COMMAND, IDOK, 0);
    Sleep(1000);
    Require(IsWindow(open) != FALSE, "the Open File dialog went into the folder");
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(names.c_str()));
    s.Answer(open, IDOK);
}

}  // namespace

void several_sources() {
    const std::string day = paths.stage + "\\day";
    MakeFolder(day);
    for (const char* name : {"run1.dat", "run2.dat", "run3.dat", "notes.txt"})
        CopyInto(paths.data + "\\run1.dat", day + "\\" + name);
    const std::string run1 = day + "\\run1.dat", run2 = day + "\\run2.dat", run3 = day + "\\run3.dat";
    const std::string list = "\"" + run1 + "\" \"" + run2 + "\" \"" + run3 + "\"";

    {
        Session s(paths.app + "\\Tessaro.exe", Quoted(run3) + " " + Quoted(run1) + " " + Quoted(run2));
        Expect(WaitUntil([&] { return !IsIconic(s.Dialog()); }, kShort),
               "several handed files open the dialog restored");
        s.ExpectText(kSource, list, "the command line's files are the list");
        ExpectShowsStart(s, "the command line");
        const LRESULT defaultId = SendMessageA(s.Dialog(), DM_GETDEFID, 0, 0);
        Expect(HIWORD(defaultId) == DC_HASDEFID && LOWORD(defaultId) == IDOK, "OK is the default button");
        s.ExpectText(kFolder, day, "the output folder is the first recording's");
        ExpectNamingRule(s, day, "the command line");
        PressKey(s.Field(kSource), VK_ESCAPE);
        s.ExpectEnds("Escape after the command line");
    }
    {
        // Started in the working folder, as "Open with" a file there.
        CopyInto(paths.data + "\\run1.dat", paths.work + "\\here.dat");
        Session s(paths.app + "\\Tessaro.exe", "here.dat");
        s.ExpectText(kSource, paths.work + "\\here.dat", "a relative data file is made full");
        s.ExpectText(kFolder, paths.work, "its folder is the output folder");
        s.ExpectText(kQuantity, paths.work + "\\herepv.txt", "its outputs are named");
        PressKey(s.Field(kSource), VK_ESCAPE);
        s.ExpectEnds("Escape after the relative name");
    }

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    Drop(s, "drop-three", {run2, run3, run1});
    s.ExpectText(kSource, list, "the dropped files are the list");
    ExpectShowsStart(s, "the drop");
    ExpectNamingRule(s, day, "the drop");

    s.Enter(kSource, paths.data + "\\run1.dat");
    s.ExpectText(kSource, paths.data + "\\run1.dat", "a typed file");
    s.ExpectText(kQuantity, paths.data + "\\run1pv.txt", "one typed file names its own outputs");
    Expect(!ReadOnly(s.Field(kQuantity)) && !ReadOnly(s.Field(kWavelength)), "one file: the output fields take typing");

    PickInOpenDialog(s, day, "\"run3.dat\" \"run2.dat\" \"run1.dat\"");
    s.ExpectText(kSource, list, "the files picked together are the list");
    ExpectShowsStart(s, "the Open File dialog");
    ExpectNamingRule(s, day, "the Open File dialog");

    s.Enter(kFolder, paths.out);
    s.Enter(kSource, day + "\\run?.dat");
    s.ExpectText(kSource, day + "\\run?.dat", "a typed pattern");  // every key taken
    ExpectNamingRule(s, paths.out, "a pattern");

    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape");
}

}  // namespace scenario
