// A name that code page 936 cannot hold exactly (exp², with a superscript
// two) is refused, never taken in the near spelling the system would make
// of it (exp2, here another recording): handed over on the command line,
// dropped, or pasted into the data file field and confirmed with OK.
// Nothing is converted.
#include "scenario.hpp"

using namespace driver;

namespace scenario {

namespace {

bool WideFileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

void outside_code_page() {
    const std::string nearSpelling = paths.stage + "\\exp2";
    MakeFolder(nearSpelling);
    CopyInto(paths.data + "\\run1.dat", nearSpelling + "\\run1.dat");
    const std::wstring outside = Widened(paths.stage) + L"\\exp\u00b2";
    Require(CreateDirectoryW(outside.c_str(), nullptr) != FALSE, "a folder that code page 936 cannot name");
    const std::wstring source = outside + L"\\run1.dat";
    Require(CopyFileW(Widened(paths.data + "\\run1.dat").c_str(), source.c_str(), TRUE) != FALSE, "its recording");
    const std::string shown = paths.stage + "\\exp?\\run1.dat";

    {
        Session s(paths.app + "\\Tessaro.exe", L"\"" + source + L"\"");
        HWND box = s.WaitForBox(kShort, "the command line's notice");
        s.CheckBox(box, kArgumentsOutsideCodePage + shown, "exclamation", "Tessaro", "the command line's notice");
        Expect(IsIconic(s.Dialog()) != FALSE, "the dialog opens minimised, as without arguments");
        s.Answer(box, IDOK);
        s.ExpectText(kSource, "", "the command line: no data file");
        PressKey(s.Field(kSource), VK_ESCAPE);
        s.ExpectEnds("Escape after the command line");
    }

    Session s(paths.app + "\\Tessaro.exe");
    s.Restore();
    const auto before = s.Fields();
    Drop(s, "drop-outside", {source});
    HWND box = s.WaitForBox(kShort, "the drop's notice");
    s.CheckBox(box, kDropOutsideCodePage + shown, "exclamation", "Tessaro", "the drop's notice");
    s.Answer(box, IDOK);
    s.ExpectFields(before, "the drop changes nothing");

    s.PasteOver(kSource, source);
    s.Enter(kFolder, paths.out);
    Expect(WaitUntil([&] { return s.Text(kQuantity) == paths.out + "\\run1pv.txt"; }, kShort), "the job is filled in");
    PressKey(s.Field(kSource), VK_RETURN);
    box = s.WaitForBox(kShort, "the refusal at OK");
    s.CheckBox(box, kSourceOutsideCodePage + shown, "exclamation", "Tessaro", "the refusal at OK");
    s.Answer(box, IDOK);
    Expect(s.NoBoxFor(1500), "no job notice follows");

    for (const std::string& folder : {paths.out, nearSpelling})
        for (const char* name : {"\\run1pv.txt", "\\run1wl.txt"})
            Expect(!FileExists(folder + name), folder + name + " was not written");
    Expect(!WideFileExists(outside + L"\\run1pv.txt") && !WideFileExists(outside + L"\\run1wl.txt"),
           "nothing was written beside the refused recording");
    PressKey(s.Field(kSource), VK_ESCAPE);
    s.ExpectEnds("Escape");
}

}  // namespace scenario
